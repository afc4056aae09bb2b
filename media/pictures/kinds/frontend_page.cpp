// A front-door page: the desk or newsprint ground, the red title band, paper sheets, headings, texts, tabs
// (one of them the open one), buttons and list entries drawn at the rectangles the screen tests, and plain
// white input fields. Rectangles are screen pixels, edges included, less origin=x,y.
//   ground=desk|paper title= band=N sheet=l,t,r,b heading=l,t,r,b:T text=l,t,r,b:T small=l,t,r,b:T
//   tab=l,t,r,b:L tab-on=l,t,r,b:L button=l,t,r,b:L button-colour= entry=l,t,r,b:Label|Sub
//   entry-colour= entry-size= field=l,t,r,b rule=l,t,r,b frame=1 (an ink edge round the picture)
#include "media/pictures/generator/front_door_draw.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace front_door;

void DrawTab(cairo_t* cr, const SBox& box, const std::string& label, bool open) {
  SButtonStyle style;
  style.style = open ? "selected" : "plain";
  style.colour = kDesk.Lighter(0.15);
  FrontButton(cr, box, label, style);
}

void DrawFrontendPage(cairo_t* cr, const SPictureSpec& pic) {
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  if (pic.Get("ground", "desk") == "paper") PaperGround(cr, pic.width, pic.height, pic.name);
  else DeskGround(cr, pic.width, pic.height, pic.name);
  const std::string title = pic.Get("title");
  if (!title.empty()) TitleBand(cr, pic.width, pic.GetNumber("band", 48), title);

  SBox box;
  std::string text;
  for (const std::string& value : pic.GetAll("sheet"))
    if (SplitBoxText(value, ox, oy, box, text)) Sheet(cr, box);
  for (const std::string& value : pic.GetAll("rule"))
    if (SplitBoxText(value, ox, oy, box, text)) Rect(cr, box.x, box.y, box.w, box.h, kRed);
  for (const std::string& value : pic.GetAll("field"))
    if (SplitBoxText(value, ox, oy, box, text)) Field(cr, box);
  for (const std::string& value : pic.GetAll("heading")) {
    if (!SplitBoxText(value, ox, oy, box, text)) continue;
    STextLook look;
    look.family = "Liberation Serif";
    look.bold = true;
    look.colour = kInk;
    look.size = std::min(30.0, box.h * 0.8);
    look.minSize = 11;
    look.align = SAlign::Left;
    DrawFittedText(cr, text, box, look);
  }
  for (const char* key : {"text", "small"}) {
    for (const std::string& value : pic.GetAll(key)) {
      if (!SplitBoxText(value, ox, oy, box, text)) continue;
      STextLook look;
      look.colour = kInk;
      look.size = std::string(key) == "small" ? 13 : pic.GetNumber("text-size", 16);
      look.minSize = 11;
      look.align = pic.Get("text-align") == "centre" ? SAlign::Centre : SAlign::Left;
      DrawFittedText(cr, text, box, look);
    }
  }
  for (const std::string& value : pic.GetAll("tab"))
    if (SplitBoxText(value, ox, oy, box, text)) DrawTab(cr, box, text, false);
  for (const std::string& value : pic.GetAll("tab-on"))
    if (SplitBoxText(value, ox, oy, box, text)) DrawTab(cr, box, text, true);
  SButtonStyle entryStyle;
  entryStyle.colour = SpecColour(pic, "entry-colour", kDesk.Lighter(0.1));
  entryStyle.leftLabel = true;
  entryStyle.labelSize = pic.GetNumber("entry-size", 0);
  for (const std::string& value : pic.GetAll("entry")) {
    if (!SplitBoxText(value, ox, oy, box, text)) continue;
    const size_t bar = text.find('|');
    SButtonStyle style = entryStyle;
    if (bar != std::string::npos) style.sub = text.substr(bar + 1);
    FrontButton(cr, box, text.substr(0, bar), style);
  }
  SButtonStyle buttonStyle;
  buttonStyle.colour = SpecColour(pic, "button-colour", kRed);
  for (const std::string& value : pic.GetAll("button"))
    if (SplitBoxText(value, ox, oy, box, text)) FrontButton(cr, box, text, buttonStyle);
  if (pic.Get("frame") == "1") {
    // A box pinned over a screen: an ink edge round the card.
    cairo_set_line_width(cr, 2);
    SetColour(cr, kInk);
    cairo_rectangle(cr, 1, 1, pic.width - 2, pic.height - 2);
    cairo_stroke(cr);
  }
}
}  // namespace

RV_PICTURE_KIND("frontend-page", DrawFrontendPage,
                "ground=desk|paper title= band= sheet= heading= text= small= tab= tab-on= button= button-colour= "
                "entry=l,t,r,b:Label|Sub entry-colour= entry-size= field= rule= frame=1");
