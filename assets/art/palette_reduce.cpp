/*
 * Picks a palette for an image in two stages and maps colours onto it. ChoosePalette counts each
 * non-skipped pixel into a 32-level-per-channel histogram and weights each occupied bin by the
 * square root of its pixel count. It then splits the box of bins with the largest weighted spread
 * at its weighted median along its widest channel, until it holds `count` boxes or none can be
 * split. The weighted mean of each box becomes a centre, and four nearest-centre rounds refine the
 * centres. NearestIndex and the refinement use the same 3:4:2 weighted squared distance.
 */
#include "assets/art/palette_reduce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kelmot::art {

namespace {

// Colours are gathered in a 32 x 32 x 32 histogram that keeps the exact sum of each bin.
struct Bin {
    // Square root of the bin's pixel count, not the count itself, so it is above zero for every
    // bin in use.
    double weight = 0;
    double r = 0, g = 0, b = 0; // weighted mean colour
};

// Five bits per channel give 32 levels each and 32768 bins in all.
constexpr int kBits = 5;
constexpr int kSide = 1 << kBits;

// Keeps the top five bits of red, green and blue and packs them with red highest. For (200, 100,
// 50) that is 25, 12 and 6, giving 25*1024 + 12*32 + 6 = 25990.
int BinOf(QRgb c) {
    return ((qRed(c) >> (8 - kBits)) << (2 * kBits)) | ((qGreen(c) >> (8 - kBits)) << kBits) |
           (qBlue(c) >> (8 - kBits));
}

// A set of bins cut out by median cut. Its weight, longest and range are valid only after Measure
// has run on its current bins.
struct Box {
    std::vector<int> bins; // indices of non-empty bins
    double weight = 0;
    int longest = 0; // channel with the widest range
    double range = 0;
};

// Takes the extent from the bins' mean colours, not from bin edges. Spans are scaled 1.0, 1.2 and
// 0.8 before they are compared, so a green span of 50 (score 60) beats a red span of 55. If every
// span is zero, range stays 0 and longest keeps its old value.
void Measure(Box& box, const std::vector<Bin>& hist) {
    double lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    box.weight = 0;
    for (int i : box.bins) {
        const double v[3] = {hist[i].r, hist[i].g, hist[i].b};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
        box.weight += hist[i].weight;
    }
    // Green counts most to the eye, blue least.
    const double scale[3] = {1.0, 1.2, 0.8};
    box.range = 0;
    for (int k = 0; k < 3; ++k) {
        const double span = (hi[k] - lo[k]) * scale[k];
        if (span > box.range) {
            box.range = span;
            box.longest = k;
        }
    }
}

double Channel(const Bin& b, int k) {
    return k == 0 ? b.r : (k == 1 ? b.g : b.b);
}

// A difference of 10 costs 300 in red, 400 in green and 200 in blue.
double Distance(double r, double g, double b, QRgb c) {
    const double dr = r - qRed(c), dg = g - qGreen(c), db = b - qBlue(c);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

// Ties keep the lower index because only a strictly smaller distance replaces the best. An empty
// palette gives 0.
int NearestIndex(const QList<QRgb>& palette, QRgb c) {
    int best = 0;
    double bestDist = 1e18;
    for (int i = 0; i < palette.size(); ++i) {
        const double d = Distance(qRed(c), qGreen(c), qBlue(c), palette[i]);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

QList<QRgb> ChoosePalette(const QImage& image, QRgb skip, int count) {
    std::vector<Bin> hist(kSide * kSide * kSide);
    // Four running sums per bin: pixel count, then the red, green and blue totals. The means are
    // taken only once every pixel has been counted.
    std::vector<double> sums(hist.size() * 4, 0.0);
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced to opaque on both sides of the test, so `skip` matches by colour
            // alone.
            const QRgb c = line[x] | 0xff000000u;
            if (c == (skip | 0xff000000u))
                continue;
            const int i = BinOf(c);
            sums[4 * i] += 1;
            sums[4 * i + 1] += qRed(c);
            sums[4 * i + 2] += qGreen(c);
            sums[4 * i + 3] += qBlue(c);
        }
    }
    // `all` seeds the first box and later serves as the full bin list for refinement.
    Box all;
    for (size_t i = 0; i < hist.size(); ++i) {
        const double n = sums[4 * i];
        if (n == 0)
            continue;
        // Square-root weights keep small, colourful details from being swamped by the floor.
        hist[i] = {std::sqrt(n), sums[4 * i + 1] / n, sums[4 * i + 2] / n, sums[4 * i + 3] / n};
        all.bins.push_back(int(i));
    }
    // An image with no pixels, or only pixels of the `skip` colour, yields an empty palette.
    if (all.bins.empty())
        return {};
    Measure(all, hist);
    std::vector<Box> boxes{all};
    while (int(boxes.size()) < count) {
        // Split the box with the most weighted spread at its weighted median.
        int pick = -1;
        double score = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].bins.size() < 2)
                continue;
            // A box must score above zero to be picked, so a box with zero spread is never split.
            const double s = boxes[i].range * std::sqrt(boxes[i].weight);
            if (s > score) {
                score = s;
                pick = i;
            }
        }
        // With no box left to split, the palette ends with fewer than `count` colours.
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        const int k = box.longest;
        // Ties on the channel fall back to the bin index, so equal keys get a fixed order.
        std::sort(box.bins.begin(), box.bins.end(), [&](int a, int b) {
            return Channel(hist[a], k) < Channel(hist[b], k) ||
                   (Channel(hist[a], k) == Channel(hist[b], k) && a < b);
        });
        double half = 0;
        size_t cut = 1;
        // Both halves keep at least one bin, because cut starts at 1 and the loop stops one bin
        // short of the end. Weights 1, 1, 1, 5 (total 8) never reach 4 before the last bin, so cut
        // is 3: three light bins below and the heavy one above.
        for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
            half += hist[box.bins[i]].weight;
            cut = i + 1;
            if (half >= box.weight / 2)
                break;
        }
        Box upper;
        upper.bins.assign(box.bins.begin() + long(cut), box.bins.end());
        box.bins.resize(cut);
        // Both halves are measured before push_back, which may reallocate `boxes` and leave `box`
        // dangling.
        Measure(box, hist);
        Measure(upper, hist);
        boxes.push_back(std::move(upper));
    }
    // `box.weight` is positive because every bin has a weight of at least 1.
    std::vector<std::array<double, 3>> centres;
    for (const Box& box : boxes) {
        std::array<double, 3> c{0, 0, 0};
        for (int i : box.bins) {
            c[0] += hist[i].r * hist[i].weight;
            c[1] += hist[i].g * hist[i].weight;
            c[2] += hist[i].b * hist[i].weight;
        }
        for (double& v : c)
            v /= box.weight;
        centres.push_back(c);
    }
    // A few rounds of refinement: each bin goes to its nearest centre, centres move to the mean.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> acc(centres.size(), {0, 0, 0, 0});
        // Every occupied bin goes to its nearest centre, even if that centre came from another
        // box.
        for (int i : all.bins) {
            int best = 0;
            double bestDist = 1e18;
            for (size_t j = 0; j < centres.size(); ++j) {
                const double dr = hist[i].r - centres[j][0], dg = hist[i].g - centres[j][1],
                             db = hist[i].b - centres[j][2];
                const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDist) {
                    bestDist = d;
                    best = int(j);
                }
            }
            acc[best][0] += hist[i].r * hist[i].weight;
            acc[best][1] += hist[i].g * hist[i].weight;
            acc[best][2] += hist[i].b * hist[i].weight;
            acc[best][3] += hist[i].weight;
        }
        // A centre that won no bins this round keeps its previous position.
        for (size_t j = 0; j < centres.size(); ++j)
            if (acc[j][3] > 0)
                centres[j] = {acc[j][0] / acc[j][3], acc[j][1] / acc[j][3], acc[j][2] / acc[j][3]};
    }
    QList<QRgb> palette;
    for (const auto& c : centres)
        palette.append(qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2]))));
    return palette;
}

} // namespace kelmot::art
