// Sound through SDL's audio subsystem: the device opens at the first sound;
// a device that cannot be opened means silence. A new sound replaces the
// one playing. Two seconds after the last sound has played out the device
// closes and the audio subsystem quits with it, so an idle game keeps no
// sound thread.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"
#include "resources/resources.h"

namespace x11 {

namespace {

struct Audio {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec spec{};
  std::map<std::string, std::vector<Uint8>> converted;  // by sound name, in the device's format
  SDL_AudioSpec convertedFor{};                         // that format
  bool playing = false;
  std::uint32_t closeAt = 0;  // 2 s after the queued samples should have played
  bool sdlUsed = false;       // SDL was used: its leftovers go at exit
  std::vector<std::string> pending;  // sounds to make ready in the next pause, in the order asked
};

Audio& TheAudio() {
  static Audio audio;
  return audio;
}

// A device being closed. SDL's close lets the device's buffer drain (two
// buffers' time, ~46 ms) and quitting the subsystem joins its device watch:
// waits that belong on their own thread, not in a frame of the main loop.
struct Closing {
  std::thread thread;
  ~Closing() { Finish(); }
  void Finish() {
    if (thread.joinable()) thread.join();
  }
};

Closing& TheClosing() {
  static Closing closing;
  return closing;
}

void CloseDevice(SDL_AudioDeviceID device) {
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// What the device is asked for; SDL converts to the device's own format.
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

bool OpenAudio() {
  Audio& audio = TheAudio();
  if (audio.tried) return audio.device != 0;
  audio.tried = true;
  TheClosing().Finish();  // SDL's subsystem counts are not shared between threads
  StartSdl();
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want = Wanted();
  audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &audio.spec, 0);
  // Without a device the game stays silent; the subsystem's device watch
  // would only wake for nothing.
  if (!audio.device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Samples converted for an earlier device that took another format.
  if (audio.spec.freq != audio.convertedFor.freq || audio.spec.format != audio.convertedFor.format ||
      audio.spec.channels != audio.convertedFor.channels) {
    audio.converted.clear();
    audio.convertedFor = audio.spec;
  }
  return true;
}

// The sound's samples in the device's format, made once per sound; before
// any device opened, in the format asked for, which SDL keeps.
const std::vector<Uint8>* Samples(const char* name) {
  Audio& audio = TheAudio();
  if (audio.convertedFor.freq == 0) audio.convertedFor = Wanted();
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
  const SDL_AudioSpec& to = audio.convertedFor;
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
  // Even a paused device keeps a thread feeding silence, and the subsystem
  // one watching for devices. The next sound starts both again (a few ms).
  SDL_AudioDeviceID device = audio.device;
  audio.device = 0;
  audio.tried = false;
  audio.playing = false;
  Closing& closing = TheClosing();
  closing.Finish();
  try {
    closing.thread = std::thread(CloseDevice, device);
  } catch (const std::system_error&) {
    CloseDevice(device);
  }
}

int SoundDueInMs(std::uint32_t now) {
  Audio& audio = TheAudio();
  if (!audio.playing) return -1;
  std::int32_t ahead = std::int32_t(audio.closeAt - now);
  return ahead > 0 ? int(ahead) : 0;
}

void CloseSound() {
  Audio& audio = TheAudio();
  TheClosing().Finish();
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
  res::Sound sound{};
  if (!name || !res::FindSound(name, &sound) || !x11::OpenAudio()) return;
  const std::vector<Uint8>* samples = x11::Samples(name);
  if (!samples || samples->empty()) return;
  x11::Audio& audio = x11::TheAudio();
  SDL_ClearQueuedAudio(audio.device);
  SDL_QueueAudio(audio.device, samples->data(), Uint32(samples->size()));
  SDL_PauseAudioDevice(audio.device, 0);
  audio.playing = true;
  // The queue's bytes in ms of sound, for the device's format.
  std::uint32_t bytesPerMs =
      std::uint32_t(audio.spec.freq) * audio.spec.channels * SDL_AUDIO_BITSIZE(audio.spec.format) / 8000;
  std::uint32_t lengthMs = bytesPerMs ? std::uint32_t(samples->size()) / bytesPerMs : 0;
  audio.closeAt = TickCount() + lengthMs + 2000;
}

}  // namespace plat
