// Sound through SDL's audio subsystem: the device opens at the first sound,
// off the main loop; a device that cannot be opened means silence. A new sound replaces the
// one playing. Two seconds after the last sound has played out the device
// closes and the audio subsystem quits with it, so an idle game keeps no
// sound thread.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <cstdint>
#include <vector>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"
#include "resources/resources.h"

namespace x11 {

namespace {

struct Audio {
  bool tried = false;  // a device was opened, or could not be: silence then
  SDL_AudioDeviceID device = 0;
  std::map<std::string, std::vector<Uint8>> converted;  // by sound name, in the format asked for
  bool playing = false;
  std::uint32_t closeAt = 0;  // 2 s after the queued samples should have played
  bool sdlUsed = false;       // SDL was used: its leftovers go at exit
  std::vector<std::string> pending;  // sounds to make ready in the next pause, in the order asked
};

Audio& TheAudio() {
  static Audio audio;
  return audio;
}

// Work on the device off the main loop: SDL's open looks for a sound
// system (a few ms without a sound server: a whole search of the sound
// devices), its close waits out two device buffers (~46 ms) and quitting the
// subsystem joins its device watch; none of that belongs in a frame. The
// main loop touches the device only once the work has finished.
// An SDL thread, not a std::thread: SDL frees what it keeps per thread
// (its error text) only when one of its own threads ends.
struct DeviceWork {
  SDL_Thread* thread = nullptr;
  ~DeviceWork() { Finish(); }
  void Finish() {
    if (thread) SDL_WaitThread(thread, nullptr);
    thread = nullptr;
  }
  // Runs WORK(DATA) on the thread, or here when no thread can start.
  void Start(SDL_ThreadFunction work, void* data) {
    Finish();
    thread = SDL_CreateThread(work, "DunkadooSound", data);
    if (!thread) work(data);
  }
};

DeviceWork& TheDeviceWork() {
  static DeviceWork work;
  return work;
}

// What the device is asked for. Asked with no changes allowed, SDL converts
// to the device's own format itself, so the samples are made in this one.
SDL_AudioSpec Wanted() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  return want;
}

// SDL's core, once: its start connects to the session's D-Bus, or without
// one launches a helper process, which is no work for the middle of a frame.
void StartSdl() {
  Audio& audio = TheAudio();
  if (audio.sdlUsed) return;
  audio.sdlUsed = true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint("SDL_SHUTDOWN_DBUS_ON_QUIT", "1");  // no leftovers at exit
  SDL_InitSubSystem(0);
}

void Queue(SDL_AudioDeviceID device, const std::vector<Uint8>& samples) {
  SDL_ClearQueuedAudio(device);
  SDL_QueueAudio(device, samples.data(), Uint32(samples.size()));
  SDL_PauseAudioDevice(device, 0);
}

// On the device's thread: opens it and starts the first sound (DATA, its
// samples).
int OpenAndQueue(void* data) {
  Audio& audio = TheAudio();
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want = Wanted(), have{};
  audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // Without a device the game stays silent; the subsystem's device watch
  // would only wake for nothing.
  if (!audio.device)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else
    Queue(audio.device, *static_cast<const std::vector<Uint8>*>(data));
  return 0;
}

// On the device's thread: closes the device (DATA, its id).
int CloseDevice(void* data) {
  SDL_CloseAudioDevice(SDL_AudioDeviceID(reinterpret_cast<std::uintptr_t>(data)));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}

// The sound's samples in the format asked for, made once per sound.
const std::vector<Uint8>* Samples(const char* name) {
  Audio& audio = TheAudio();
  auto found = audio.converted.find(name);
  if (found != audio.converted.end()) return &found->second;
  res::Sound sound{};
  if (!res::FindSound(name, &sound)) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(sound.bytes, int(sound.size));
  if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return nullptr;
  std::vector<Uint8> samples;
  SDL_AudioCVT cvt;
  const SDL_AudioSpec to = Wanted();
  int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, to.format, to.channels, to.freq);
  if (built >= 0) {
    samples.assign(std::size_t(length) * std::size_t(cvt.len_mult), 0);
    SDL_memcpy(samples.data(), buffer, length);
    cvt.buf = samples.data();
    cvt.len = int(length);
    if (built == 0 || SDL_ConvertAudio(&cvt) == 0)
      samples.resize(built == 0 ? length : std::size_t(cvt.len_cvt));
    else
      samples.clear();
  }
  SDL_FreeWAV(buffer);
  // Inserting keeps every other sound's samples where they are, which the
  // device's thread may be reading.
  return &(audio.converted[name] = std::move(samples));
}

}  // namespace

bool PrepareNextSound() {
  Audio& audio = TheAudio();
  if (audio.pending.empty()) return false;
  if (!audio.sdlUsed) {
    StartSdl();
    return true;
  }
  std::string name = audio.pending.front();
  audio.pending.erase(audio.pending.begin());
  Samples(name.c_str());
  return true;
}

// The device closes by the clock: the end of the queued samples is known
// from their length, so SDL's queue (its lock shared with the sound thread)
// is never asked.
void TendSound() {
  Audio& audio = TheAudio();
  if (!audio.playing || std::int32_t(audio.closeAt - plat::TickCount()) > 0) return;
  audio.playing = false;
  DeviceWork& work = TheDeviceWork();
  work.Finish();
  if (!audio.device) return;  // none could be opened: silence from now on
  // Even a paused device keeps a thread feeding silence, and the subsystem
  // one watching for devices. The next sound starts both again.
  SDL_AudioDeviceID device = audio.device;
  audio.device = 0;
  audio.tried = false;
  work.Start(CloseDevice, reinterpret_cast<void*>(std::uintptr_t(device)));
}

int SoundDueInMs(std::uint32_t now) {
  Audio& audio = TheAudio();
  if (!audio.playing) return -1;
  std::int32_t ahead = std::int32_t(audio.closeAt - now);
  return ahead > 0 ? int(ahead) : 0;
}

void CloseSound() {
  Audio& audio = TheAudio();
  TheDeviceWork().Finish();
  if (audio.device) SDL_CloseAudioDevice(audio.device);
  if (audio.sdlUsed) SDL_Quit();
  audio = Audio{};
}

}  // namespace x11

namespace plat {

void PrepareSound(const char* name) {
  x11::Audio& audio = x11::TheAudio();
  if (!name || !res::HasSound(name) || audio.converted.count(name)) return;
  if (std::find(audio.pending.begin(), audio.pending.end(), name) == audio.pending.end()) audio.pending.push_back(name);
}

void PlayNamedSound(const char* name) {
  x11::Audio& audio = x11::TheAudio();
  if (!name || !res::HasSound(name)) return;
  x11::TheDeviceWork().Finish();  // a device still opening: the new sound replaces its first
  if (audio.tried && !audio.device) return;
  const std::vector<Uint8>* samples = x11::Samples(name);
  if (!samples || samples->empty()) return;
  if (audio.device) {
    x11::Queue(audio.device, *samples);
  } else {
    audio.tried = true;
    x11::StartSdl();
    x11::TheDeviceWork().Start(x11::OpenAndQueue, const_cast<std::vector<Uint8>*>(samples));
  }
  audio.playing = true;
  // The queue's bytes in ms of sound.
  const SDL_AudioSpec spec = x11::Wanted();
  std::uint32_t bytesPerMs = std::uint32_t(spec.freq) * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8000;
  audio.closeAt = TickCount() + std::uint32_t(samples->size()) / bytesPerMs + 2000;
}

}  // namespace plat
