// What the file code says when a file cannot be written.
#pragma once

// One line on standard error: the file and the folder it was meant for.
void ReportUnsavedFile(const char* fileName);
// Reports the file and draws "Could not open File" in black at (5, 10) of the
// ball window, on a light box.
void ShowFileErrorMessage(const char* fileName);
