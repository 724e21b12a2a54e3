#include "figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace lumora::bench {

namespace {

constexpr double kKbPerMb = 1024;
constexpr double kP99 = 0.99;
constexpr double kMedian = 0.5;
// The memory is compared from the end of the second story on: the first two load what every
// story shares (sounds decoded, the driver's caches), and growth after that is a leak.
constexpr int kSettledStories = 2;

// A line of /proc/self/status such as "VmRSS:   123456 kB", in MB; 0 when it is not there.
double statusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field + ":")) continue;
    std::istringstream value(line.substr(field.size() + 1));
    double kb = 0;
    value >> kb;
    return kb / kKbPerMb;
  }
  return 0;
}

struct Target {
  const char* name;
  double value;
  double most;
};

}  // namespace

double residentMb() { return statusMb("VmRSS"); }
double peakResidentMb() { return statusMb("VmHWM"); }

double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto rank =
      static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void Figures::storyEnded() {
  ++stories;
  if (stories == kSettledStories) residentAfterSecondMb = residentMb();
  residentAfterLastMb = residentMb();
}

void Figures::noteRoomChange(double ms, const std::string& what) {
  if (roomChangeMs.empty() || ms > *std::max_element(roomChangeMs.begin(), roomChangeMs.end())) {
    slowestChange = what;
  }
  roomChangeMs.push_back(ms);
}

bool Figures::report(std::ostream& out, std::ostream& verdicts) const {
  out << std::fixed << std::setprecision(2);
  out << "stories=" << stories << '\n'
      << "ticks=" << tickMs.size() << '\n'
      << "frames=" << frameMs.size() << '\n'
      << "room_changes=" << roomChangeMs.size() << '\n'
      << "tick_median_ms=" << percentile(tickMs, kMedian) << '\n'
      << "frame_median_ms=" << percentile(frameMs, kMedian) << '\n';
  const double slowest =
      roomChangeMs.empty() ? 0 : *std::max_element(roomChangeMs.begin(), roomChangeMs.end());
  std::vector<Target> targets{{"tick_p99_ms", percentile(tickMs, kP99), 0.5},
                              {"frame_p99_ms", percentile(frameMs, kP99), 12},
                              {"room_change_max_ms", slowest, 120},
                              {"peak_rss_mb", peakResidentMb(), 200}};
  // Growth needs a story after the second.
  if (stories > kSettledStories) {
    targets.push_back({"rss_growth_mb", residentAfterLastMb - residentAfterSecondMb, 5});
  }
  bool held = true;
  verdicts << std::fixed << std::setprecision(2);
  for (const Target& t : targets) {
    out << t.name << '=' << t.value << '\n';
    const bool holds = t.value <= t.most;
    held = held && holds;
    verdicts << t.name << ' ' << t.value << (holds ? " holds: at most " : " MISSES: at most ")
             << t.most << '\n';
  }
  if (!slowestChange.empty()) verdicts << "slowest room change: " << slowestChange << '\n';
  return held;
}

}  // namespace lumora::bench
