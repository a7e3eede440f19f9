/*
 * Builds a scene of four scrolling pages behind a tab bar: the kit's controls, the cat sprites,
 * the eases in motion, and one greeting for each language. A helper function builds each page and
 * returns it as a View, and LoadGalleryScene puts the four into one frame and makes one of them
 * active when its tab is tapped. Pointers such as the slider and the tab bar are filled in while
 * the views are built, so handlers are connected after that.
 */
#include "drive/Gallery.h"

#include "data/spec/SpecDataManager.h"
#include "engine/platform/Device.h"
#include "ui/kit/Kit.h"

namespace {

View Controls() {
  // These stay null until As(FIELD(...)) fills them inside the page expression below. Code that
  // uses them has to come after that expression.
  Gauge* gauge = nullptr;
  Slider* slider = nullptr;
  Toggle* toggle = nullptr;
  const auto card = [](Sprite picture, std::string name, View tag) {
    return kit::Card({kit::Picture(picture, 110), kit::Words(std::move(name), theme::kSmall), tag});
  };
  const View page = kit::Column({
      kit::Well(
          {kit::Words("Seat 1", theme::Left(theme::kBody)),
           kit::Grid(3, {card("deco08_1", "Cardboard", kit::Tag({kit::Words("In use", theme::kSmall)}, theme::kMint))
                             .Background("ui_outlined"),
                         card("deco08_2", "Basket", kit::Price("icon_heart", N0(1200))),
                         card("deco08_8", "Throne", kit::Price("icon_jewel", N0(260)))})}),
      kit::Row({kit::Button("Collect").Named("collect"), kit::IconButton("icon_advert", "Double", kit::Positive),
                kit::Button("Later", kit::Quiet)}),
      kit::Row({kit::Button("A label much too long for one line", kit::Sky), kit::Button("Coral", kit::Coral)}),
      kit::Bar().As(FIELD(gauge)),
      kit::Row({kit::Picture("icon_music", 48), kit::Slider().As(FIELD(slider)), kit::Switch().As(FIELD(toggle))}),
      kit::Input("Type here").Named("input"),
      kit::Row({kit::RoundButton("icon_shop", "Shop"), kit::Bubble({kit::Picture("tool_01", 44)}),
                kit::Words("+1,250", theme::kOutlined)}),
      kit::Words("Text may be <b>stressed</b> or <color=#3f9468>coloured</color>, and breaks where it must."),
  });
  // The value is treated as a fraction: 0.6 fills the gauge to 0.6 and reads "60%", with no
  // decimals.
  slider->onValueChanged.Connect(gauge,
                                 [gauge](float value) { gauge->Set(value, Format("{0}%", Fixed(value * 100, 0))); });
  // The picture that turns grey is found by its place among the page's images at the moment of the
  // switch. Adding or moving a picture earlier in the column changes which one index 2 means, and
  // at() throws if there are fewer than three.
  toggle->onValueChanged.Connect(gauge, [page](bool on) { page.node().GetAll<Image>().at(2)->grayScale = on; });
  // The slider is set without notifying, so the gauge gets the same starting value and its label
  // by hand. Change both numbers and the text together.
  gauge->Set(0.6f, "60%");
  slider->SetValueWithoutNotify(0.6f);
  return page;
}

View Cats() {
  Views cats;
  for (const Sprite sprite : Sprite::AllWithPrefix("cat")) {
    // Of the sprites that start with "cat", those ending in "_00" get a card and the rest are
    // passed over.
    if (sprite.Name().ends_with("_00")) cats.push_back(kit::Pressable(kit::Card({kit::Picture(sprite, 110)})));
  }
  return kit::Well({kit::Grid(4, cats)});
}

View Eases() {
  constexpr std::array kForms{"In", "Out", "InOut"};
  constexpr std::array kFamilies{"Sine", "Quad", "Cubic", "Circ", "Back", "Expo", "Quart", "Elastic", "Bounce"};
  Views rows;
  // The name is worked out from the number, so the enum must hold Linear at 0 and then In, Out and
  // InOut of each family in the order of kFamilies. For i = 5, 4 % 3 = 1 gives "Out" and 4 / 3 = 1
  // gives "Quad", so the row reads "OutQuad". The tables reach as far as i = 27; a higher
  // InOutBounce would read past the end of kFamilies.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    // The start of -130 here and in CenteredAt below must agree, as the ball swings between it and
    // the tween's 130 without end, 1.5 seconds a leg.
    const View ball = kit::Picture("tool_01", 36).Offset({-130, 0});
    tween::MoveLocalX(ball.node(), 130, 1.5f).SetEase(static_cast<Ease>(i)).SetLoops(Tween::kForever, LoopType::Yoyo);
    const std::string name = i == 0 ? "Linear" : std::string(kForms[(i - 1) % 3]) + kFamilies[(i - 1) / 3];
    rows.push_back(kit::Row({kit::Words(name, theme::Left(theme::kSmall)).Width(170),
                             kit::Tag({}).Grow().With({ball.CenteredAt(anchor::kCenter, {-130, 0})})}));
  }
  return kit::Column(rows);
}

View Languages() {
  // Needs an entry for every code that Device::Languages() lists, because at() below throws
  // std::out_of_range for one that is missing.
  const std::map<std::string_view, std::string> kWelcome{
      {"en", "Welcome, little cat!"},   {"kr", "어서 와, 작은 고양이야!"},  {"zh_cht", "歡迎你，小貓咪！"},
      {"ja", "ようこそ、子猫ちゃん！"}, {"zh_chs", "欢迎你，小猫咪！"},     {"tr", "Hoş geldin, küçük kedi!"},
      {"de", "Grüß dich, Kätzchen!"},   {"es", "¡Bienvenido, gatito!"},     {"fr", "Bienvenue, petit chat !"},
      {"pt", "Olá, gatinho!"},          {"ru", "Добро пожаловать, котик!"}, {"th", "ยินดีต้อนรับนะ เจ้าเหมียวน้อย"},
      {"id", "Selamat datang, kucing!"}};
  Views rows;
  for (const Device::LanguageInfo& language : Device::Languages()) {
    Text* text = nullptr;
    rows.push_back(kit::Card({kit::Words(kWelcome.at(language.code)).Bind(text)}));
    // Bind sets the pointer while the card is built, so the tag can be given only afterwards.
    text->SetLanguageTag(std::string(language.tag));
  }
  return kit::Well(rows).Spacing(6);
}

}  // namespace

void LoadGalleryScene() {
  Node& scene = Scene::Load("Gallery");
  scene.AddChild<SpecDataManager>("SpecDataManager").LoadBuiltIn();
  TabBar* tabs = nullptr;
  // The order must match the tab names below, since a tab's index picks the page: "Eases" is tab 2
  // and shows pages[2]. The first page is the one left visible, and the others start hidden.
  const Views pages{kit::Scroll(Controls()), kit::Scroll(Cats()).Hidden(), kit::Scroll(Eases()).Hidden(),
                    kit::Scroll(Languages()).Hidden()};
  kit::CanvasIn(scene, "Canvas", 0)
      .Background("ui_blank", theme::kMint)
      .With({kit::Frame("Gallery", {.height = 1060})
                 .Column({kit::Tabs({"Kit", "Cats", "Eases", "Words"}).As(FIELD(tabs))})
                 .With(pages)
                 .With({kit::CloseButton().OnClick(tabs, [] { Loop::Quit(); })})});
  // Captures copies, because tabs and pages are locals that are gone by the time a tab is tapped.
  tabs->onTap.Connect(tabs, [tabs, pages](int index) {
    tabs->Select(index);
    for (int i = 0; i < std::ssize(pages); ++i) pages[i].node().SetActive(i == index);
  });
}
