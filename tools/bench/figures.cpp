#include "figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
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

// The goals of the screens played in real time, and of the first picture.
const std::map<std::string, double> kCpuGoals{
    {"start", 12}, {"menu", 12}, {"card", 12}, {"level", 15}, {"pause", 10}};
constexpr double kFirstPictureGoalMs = 200;
// A picture drawn in areas must be the picture drawn whole.
constexpr double kLeastPsnrDb = 45;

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
  peakAfterLastMb = peakResidentMb();
}

void Figures::noteRoomChange(double ms, const std::string& what) {
  if (roomChangeMs.empty() || ms > *std::max_element(roomChangeMs.begin(), roomChangeMs.end())) {
    slowestChange = what;
  }
  roomChangeMs.push_back(ms);
}

void Figures::noteDifference(const PictureDifference& d, const std::string& where) {
  ++picturesCompared;
  if (d.psnrDb < worst.psnrDb) {
    worst.psnrDb = d.psnrDb;
    worstPicture = where;
  }
  worst.mostChannel = std::max(worst.mostChannel, d.mostChannel);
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
                              {"peak_rss_mb", peakAfterLastMb, 200}};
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
  // Figures with goals rather than limits: they say how the screens fare, and fail nothing.
  for (const auto& [screen, pct] : animatedCpuPct) {
    out << "animated_cpu_pct_" << screen << '=' << pct << '\n';
    verdicts << "animated_cpu_pct_" << screen << ' ' << pct << " (goal: at most "
             << kCpuGoals.at(screen) << ")\n";
  }
  if (!firstPictureMs.empty()) {
    const double median = percentile(firstPictureMs, kMedian);
    out << "first_picture_ms=" << median << '\n';
    verdicts << "first_picture_ms " << median << " (goal: at most " << kFirstPictureGoalMs
             << "), the median of " << firstPictureMs.size() << " starts\n";
  }
  if (picturesCompared > 0) {
    out << "pictures_compared=" << picturesCompared << '\n'
        << "area_psnr_min_db=" << worst.psnrDb << '\n'
        << "area_most_channel=" << worst.mostChannel << '\n';
    const bool same = worst.psnrDb >= kLeastPsnrDb;
    held = held && same;
    verdicts << "area_psnr_min_db " << worst.psnrDb << (same ? " holds" : " MISSES")
             << ": at least " << kLeastPsnrDb;
    if (!worstPicture.empty()) verdicts << " (lowest: " << worstPicture << ')';
    verdicts << '\n';
  }
  return held;
}

}  // namespace lumora::bench
