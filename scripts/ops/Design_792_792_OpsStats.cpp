/*
 * The tab hangs on _t1: the tab event hands it to opstab::answer, its change listeners bring the
 * actors in or move them away, and the drawing listeners print text only while it is true. init
 * stores the rank before reading it back for its name, then creates the actors once; closing the
 * tab only moves them out of view. A purchase event reads the two upgrade flags again and switches
 * the icons, so icons and label fonts follow the same pair of attributes. That event needs the
 * icons init has created.
 */
#include "scripts/ops/Design_792_792_OpsStats.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"

namespace dx {

namespace {
constexpr int kBackgroundType = 1103, kAvatarType = 838, kUpgradeType = 1284;
constexpr int kNameFont = 871, kRowFont = 567, kBoughtFont = 1286, kNotBoughtFont = 1279;
constexpr double kAvatarScale = 0.35, kGrowSeconds = 0.1, kRowHalfWidth = 120;

// Rank k covers scores above the bound of rank k − 1 up to its own bound.
struct Rank {
  double upTo;
  const char* name;
};
// The bounds must rise, as the first one that fits decides. The last entry's 0 is never compared:
// DEATH takes whatever is left above 1e10.
constexpr Rank kRanks[] = {{1e5, "NOOB"},   {1e6, "RECRUIT"}, {1e7, "SOLDIER"}, {1e8, "WARRIOR"},
                           {1e9, "EXPERT"}, {1e10, "MASTER"}, {0, "DEATH"}};
// Must match the number of entries in kRanks, which rankName indexes with it as its limit.
constexpr int kRankCount = 7;

struct Row {
  const char* label;
  const char* attribute;  // null: the rank name
};
constexpr Row kRows[] = {{"RANK", nullptr},
                         {"SCORE", game::ga::kPlayerScore},
                         {"LIVES LOST", game::ga::kTotalDeaths},
                         {"ENEMIES KILLED", game::ga::kTotalKills},
                         {"ENEMIES MISSED", game::ga::kTotalMisses}};
}  // namespace

Design_792_792_OpsStats::Design_792_792_OpsStats(Engine& engine) : SceneScript(engine) {
  event(game::ev::kOpsTab, [this](const Args&) { game::opstab::answer(*this, _t1, game::opstab::kStatistics); });
  event(game::ev::kBuyStuff, [this](const Args&) {
    readUpgrades();
    showUpgrades();
  });
}

// A score of 100000 still gives 1, 100001 gives 2 and 10000000001 gives 7. Negative scores give 1;
// a NaN fails each comparison and gives 7.
int Design_792_792_OpsStats::rankForScore(double score) {
  for (int k = 0; k < kRankCount - 1; ++k)
    if (score <= kRanks[k].upTo) return k + 1;
  return kRankCount;
}

const char* Design_792_792_OpsStats::rankName(int rank) {
  return rank >= 1 && rank <= kRankCount ? kRanks[rank - 1].name : "";
}

void Design_792_792_OpsStats::init() {
  const double c = getScreenWidth() / 2;
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  rankPlayer();
  readUpgrades();
  const Value rank = getGameAttribute(game::ga::kPlayerRank);
  // A stored rank outside 1 to 7 matches nothing and leaves _Rank as it was.
  for (int k = 1; k <= kRankCount; ++k)
    if (rank == Value(k)) setAndNotify(_Rank, std::string(rankName(k)));
  ops::createInto(*this, _BackgroundHoriz, kBackgroundType, 0, 0)->setAnimation("7");
  // Centring needs the actor's width, so it can only follow the creation.
  _BackgroundHoriz->setX(c - _BackgroundHoriz->getWidth() / 2);
  _BackgroundHoriz->setY(30);
  ops::createInto(*this, _Avatar, kAvatarType, 60, 12)->growTo(kAvatarScale, kAvatarScale, kGrowSeconds);
  ops::createInto(*this, _HitIcon, kUpgradeType, -100, -100);
  ops::createInto(*this, _ShieldIcon, kUpgradeType, -100, -100);
  placeIcons();
  runLater(200, [this] { showUpgrades(); });

  // Opening and closing have separate listeners on the same attribute; each tests the new value,
  // so a change runs only the pair meant for it.
  onChange(_t1, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    showAvatar();
    placeIcons();
  });
  onChange(_t1, [this](const Value& v) {
    if (!isEnabled() || v.boolean()) return;
    for (ActorRef a : {_Avatar.get(), _HitIcon.get(), _ShieldIcon.get()}) a->setX(-1000);
  });
  onChange(_t1, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    _BackgroundHoriz->setX(getScreenWidth() / 2 - _BackgroundHoriz->getWidth() / 2);
    _BackgroundHoriz->setY(50);
  });
  onChange(_t1, [this](const Value& v) {
    if (!isEnabled() || v.boolean()) return;
    _BackgroundHoriz->setXY(-300, -300);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _t1) drawTotals(g);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _t1) drawUpgradeLabels(g);
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) game::opstab::wakePadLater(*this, _Gamepad, game::opstab::PadSource::Sensor);
  });
}

void Design_792_792_OpsStats::rankPlayer() {
  // Only a score that is a number ranks; otherwise the stored rank stands.
  const Value score = getGameAttribute(game::ga::kPlayerScore);
  if (score.isNumber()) setGameAttribute(game::ga::kPlayerRank, rankForScore(score.number()));
}

void Design_792_792_OpsStats::readUpgrades() {
  // Runs before showUpgrades, which reads these attributes and not the game's flags.
  setAndNotify(_HitX, game::gameFlag(*this, game::ga::kHitX));
  setAndNotify(_VestX, game::gameFlag(*this, game::ga::kVestX));
}

void Design_792_792_OpsStats::showUpgrades() {
  _HitIcon->setAnimation(_HitX ? "HitOn" : "HitOff");
  _ShieldIcon->setAnimation(_VestX ? "VestOn" : "VestOff");
}

void Design_792_792_OpsStats::placeIcons() {
  // Each icon is placed by the other one's width, as the hub has always laid them out.
  const double c = getScreenWidth() / 2;
  _HitIcon->setXY(c + _ShieldIcon->getWidth() / 2 + 60, 65);
  _ShieldIcon->setXY(c - _HitIcon->getWidth() / 2 - 90, 65);
}

void Design_792_792_OpsStats::showAvatar() {
  _Avatar->growTo(kAvatarScale, kAvatarScale, kGrowSeconds);
  // The division by two centres the avatar on its current width; the 7 then shifts it to the
  // right.
  _Avatar->setX(getScreenWidth() / 2 - _Avatar->getWidth() / 2 + 7);
  _Avatar->setY(12);
  const Value look = getGameAttribute(game::ga::kPlayerAvatar);
  // A look other than 1 or 2 keeps the animation already showing.
  if (look == Value(1))
    _Avatar->setAnimation("1");
  else if (look == Value(2))
    _Avatar->setAnimation("2");
}

void Design_792_792_OpsStats::drawTotals(Graphics& g) {
  const double c = getScreenWidth() / 2;
  const Font* nameFont = getFont(kNameFont);
  const std::string name = toText(getGameAttribute(game::ga::kPlayerName));
  g.setFont(nameFont);
  // The measured width is divided by the engine scale to match drawing units: 200 measured at
  // scale 2 is 100 units, so the name starts 50 left of the centre.
  g.drawString(name, c - getTextWidth(nameFont, name) / engineScale() / 2, 110);
  const Font* rowFont = getFont(kRowFont);
  g.setFont(rowFont);
  // The 5 must match the entries in kRows. With the default start of 120 and distance of 16 the
  // rows fall at 145, 161, 177, 193 and 209.
  for (int k = 0; k < 5; ++k) {
    const double y = _Ystart + k * _Ydistance + 25;
    const std::string value = kRows[k].attribute ? toText(getGameAttribute(kRows[k].attribute)) : _Rank.get();
    g.drawString(kRows[k].label, c - kRowHalfWidth, y);
    // Values are right-aligned: each starts its own width before the edge at c + 120, while the
    // labels start at c - 120.
    g.drawString(value, c + kRowHalfWidth - getTextWidth(rowFont, value) / engineScale(), y);
  }
}

void Design_792_792_OpsStats::drawUpgradeLabels(Graphics& g) {
  const double c = getScreenWidth() / 2;
  // Font and measured width must belong together, so each label picks its font by its own flag
  // first.
  const Font* vest = getFont(_VestX ? kBoughtFont : kNotBoughtFont);
  g.setFont(vest);
  g.drawString("VEST X", c - getTextWidth(vest, "VEST X") / engineScale() / 2 - 90, 115);
  const Font* hit = getFont(_HitX ? kBoughtFont : kNotBoughtFont);
  g.setFont(hit);
  g.drawString("HIT X", c + getTextWidth(hit, "HIT X") / engineScale() / 2 + 72, 115);
}

}  // namespace dx
