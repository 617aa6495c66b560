// test-label: gui
// The shared key handlers on a form without a table: a table of (focused
// control, key) -> what happens (field aid, focus, the key reaching the
// control).
#include "foundation/ui/teclas_formulario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/edit_new.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"

namespace {
// The field aids, recorded instead of run.
struct AuxiliaresGravados {
  QStringList chamadas;   // "abrir:<control>" / "data:<control>"
  std::uint16_t letra = 0;   // the letter pending as the aid opened
  AuxiliaresCampo anteriores;
  AuxiliaresGravados() {
    anteriores = InstalarAuxiliaresCampo(
        {[this](QWidget* c) {
           chamadas << "abrir:" + c->objectName();
           letra = TeclaPendente;
         },
         [this](QWidget* c) { chamadas << "data:" + c->objectName(); }});
  }
  ~AuxiliaresGravados() { InstalarAuxiliaresCampo(anteriores); }
};

class tmovTeclas : public TForm {
public:
  tmovTeclas() {
    KeyPreview = true;
    OnKeyDown = TratarTeclasFormulario;
    OnKeyPress = AnularEnter;
    auto* layout = new QVBoxLayout(this);
    for (const char* nome : {"eNome", "eCodCli", "eCodBar", "eCodMer", "eCodPad", "eDatIni"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QLatin1String(nome));
      layout->addWidget(e);
    }
    auto* dCod = new TDBEdit(this);
    dCod->setObjectName("dCod");
    dCod->SetDataField("CodVen");
    layout->addWidget(dCod);
    auto* barra = new TEditCodBarra(this);
    barra->setObjectName("eBarra");
    layout->addWidget(barra);
    auto* numero = new TEditNew(this);
    numero->setObjectName("eNumero");
    layout->addWidget(numero);
    auto* combo = new QComboBox(this);
    combo->setObjectName("cSit");
    combo->addItems({"A", "B", "C"});
    layout->addWidget(combo);
  }
  QWidget* C(const QString& nome) { return findChild<QWidget*>(nome); }
};

class TeclasFormulario : public ::testing::Test {
protected:
  void SetUp() override {
    anteriores = {LetraAbreBuscaProduto, LetraAbreBuscaCor, TeclaPendente};
    LetraAbreBuscaProduto = LetraAbreBuscaCor = false;
    TeclaPendente = 0;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  void TearDown() override {
    LetraAbreBuscaProduto = std::get<0>(anteriores);
    LetraAbreBuscaCor = std::get<1>(anteriores);
    TeclaPendente = std::get<2>(anteriores);
  }
  void Focar(const QString& nome) {
    f.C(nome)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.C(nome)->hasFocus(); }));
  }
  QString Focado() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }

  std::tuple<bool, bool, std::uint16_t> anteriores;
  AuxiliaresGravados aux;
  tmovTeclas f;
};

struct CasoTecla {
  const char* foco;
  Qt::Key tecla;
  Qt::KeyboardModifiers estado;
  const char* aux;       // expected aid call ("" none)
  const char* focoDepois;
};

TEST_F(TeclasFormulario, TabelaDeFocoETecla) {
  const CasoTecla casos[] = {
      {"eCodCli", Qt::Key_Return, Qt::NoModifier, "", "eCodBar"},
      {"eCodCli", Qt::Key_Enter, Qt::NoModifier, "", "eCodBar"},          // key pad
      {"eCodCli", Qt::Key_Return, Qt::ShiftModifier, "", "eNome"},
      {"eCodCli", Qt::Key_Return, Qt::ControlModifier, "", "eCodCli"},
      {"eCodCli", Qt::Key_Down, Qt::NoModifier, "", "eCodBar"},
      {"eCodCli", Qt::Key_Up, Qt::NoModifier, "", "eNome"},
      {"dCod", Qt::Key_Down, Qt::NoModifier, "", "eBarra"},               // data-aware edit
      {"eBarra", Qt::Key_Up, Qt::NoModifier, "", "dCod"},                 // barcode edit
      {"eNumero", Qt::Key_Down, Qt::NoModifier, "", "eNumero"},           // not a plain edit
      {"cSit", Qt::Key_Down, Qt::NoModifier, "", "cSit"},                 // the combo keeps its arrows
      {"cSit", Qt::Key_Return, Qt::NoModifier, "", "eNome"},              // Enter wraps round
      {"eNome", Qt::Key_F3, Qt::NoModifier, "abrir:eNome", "eNome"},     // the aid decides what fits
      {"cSit", Qt::Key_F3, Qt::ShiftModifier, "abrir:cSit", "cSit"},
      {"eDatIni", Qt::Key_H, Qt::ControlModifier, "data:eDatIni", "eDatIni"},
      {"eCodCli", Qt::Key_A, Qt::ControlModifier, "", "eCodCli"},         // Ctrl+A is no typed letter
  };
  for (const CasoTecla& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " " + QKeySequence(c.tecla | c.estado).toString().toStdString());
    aux.chamadas.clear();
    Focar(c.foco);
    QTest::keyClick(f.C(c.foco), c.tecla, c.estado);
    EXPECT_EQ(aux.chamadas.join(","), QString(c.aux));
    EXPECT_EQ(Focado(), QString(c.focoDepois));
  }
}

TEST_F(TeclasFormulario, EnterNuncaChegaAoControle) {
  auto* e = static_cast<QLineEdit*>(f.C("eNome"));
  QSignalSpy enter(e, &QLineEdit::returnPressed);
  Focar("eNome");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(enter.count(), 0);
  EXPECT_EQ(Focado(), "eCodCli");
}

// The presses of one key a control itself receives.
class ContaTecla : public QObject {
public:
  ContaTecla(QWidget* controle, int tecla) : QObject(controle), tecla_(tecla) { controle->installEventFilter(this); }
  int vezes = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == tecla_) ++vezes;
    return false;
  }

private:
  int tecla_;
};

struct CasoTeclaDoControle {
  const char* foco;
  Qt::Key tecla;
  const char* aux;          // expected aid call ("" none)
  const char* focoDepois;
  int acoes;                // runs of the box's own Enter action
  int f3NoControle;         // F3 presses the box itself got
};

// A box that acts on a key itself keeps it: Enter runs its action and the
// focus stays there; F3 reaches the box's own handling instead of the
// shared aid; its other keys, and the other boxes, stay shared.
TEST_F(TeclasFormulario, TeclaDeixadaAoControleChegaAEle) {
  int acoes = 0;
  AoEnter(static_cast<QLineEdit*>(f.C("eNome")), [&acoes] { ++acoes; });
  DeixarTeclaAoControle(f.C("eCodCli"), Qt::Key_F3);
  auto* f3 = new ContaTecla(f.C("eCodCli"), Qt::Key_F3);
  const CasoTeclaDoControle casos[] = {
      {"eNome", Qt::Key_Return, "", "eNome", 1, 0},
      {"eNome", Qt::Key_Enter, "", "eNome", 1, 0},          // key pad
      {"eNome", Qt::Key_F3, "abrir:eNome", "eNome", 0, 0},
      {"eCodCli", Qt::Key_F3, "", "eCodCli", 0, 1},
      {"eCodCli", Qt::Key_Return, "", "eCodBar", 0, 0},
  };
  for (const CasoTeclaDoControle& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " " + QKeySequence(c.tecla).toString().toStdString());
    aux.chamadas.clear();
    acoes = f3->vezes = 0;
    Focar(c.foco);
    QTest::keyClick(f.C(c.foco), c.tecla);
    EXPECT_EQ(aux.chamadas.join(","), QString(c.aux));
    EXPECT_EQ(Focado(), QString(c.focoDepois));
    EXPECT_EQ(acoes, c.acoes);
    EXPECT_EQ(f3->vezes, c.f3NoControle);
  }
}

struct CasoLetra {
  const char* foco;
  const char* texto;
  int selecao;           // -1: all selected; otherwise characters selected from 0
  bool produto, cor;     // LetraAbreBuscaProduto, LetraAbreBuscaCor
  bool abre;
};

TEST_F(TeclasFormulario, LetraNoCampoDeCodigoAbreABusca) {
  const CasoLetra casos[] = {
      {"eCodCli", "", 0, false, false, true},
      {"eCodCli", "12", 0, false, false, false},    // caret only: typed
      {"eCodCli", "12", 1, false, false, false},    // part selected: typed
      {"eCodCli", "12", -1, false, false, true},    // whole text selected
      {"eNome", "", 0, true, true, false},          // not a code field
      {"eCodBar", "", 0, false, true, false},
      {"eCodBar", "", 0, true, false, true},
      {"eCodMer", "", 0, false, true, false},
      {"eCodMer", "", 0, true, false, true},
      {"eCodPad", "", 0, true, false, false},
      {"eCodPad", "", 0, false, true, true},
      {"dCod", "", 0, false, false, true},          // data-aware edit of a "Cod..." field
  };
  for (const CasoLetra& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " '" + c.texto + "' sel " + std::to_string(c.selecao));
    LetraAbreBuscaProduto = c.produto;
    LetraAbreBuscaCor = c.cor;
    TeclaPendente = 0;
    aux.chamadas.clear();
    aux.letra = 0;
    auto* e = static_cast<QLineEdit*>(f.C(c.foco));
    e->setText(c.texto);
    Focar(c.foco);
    if (c.selecao < 0) e->selectAll();
    else if (c.selecao > 0) e->setSelection(0, c.selecao);
    else e->end(false);
    QTest::keyClick(e, Qt::Key_K, Qt::ShiftModifier);
    if (c.abre) {
      EXPECT_EQ(aux.chamadas, QStringList{"abrir:" + QString(c.foco)});
      EXPECT_EQ(aux.letra, Qt::Key_K);
      EXPECT_EQ(TeclaPendente, 0);   // taken by the lookup, or gone with one that did not open
      EXPECT_EQ(e->text(), c.texto);   // the lookup starts with the letter; the field does not get it
    } else {
      EXPECT_TRUE(aux.chamadas.isEmpty());
      EXPECT_EQ(TeclaPendente, 0);
      if (c.foco != std::string("dCod")) {
        EXPECT_TRUE(e->text().contains('K', Qt::CaseInsensitive));
      }
    }
  }
}

TEST_F(TeclasFormulario, SemControleAtivoNadaAcontece) {
  TForm vazio;
  int tecla = Qt::Key_F3;
  TratarTeclasFormulario(vazio, tecla, Qt::NoModifier);
  EXPECT_TRUE(aux.chamadas.isEmpty());
  EXPECT_EQ(tecla, Qt::Key_F3);
}

// Enter on a focused push or tool button presses that button and leaves the
// focus on it (a dialog's "OK" confirms instead of moving to "Cancelar");
// Shift+Enter still goes back, Ctrl+Enter does nothing; on a check box or
// an option Enter moves on as in any box and does not tick it.
TEST(TeclasFormularioBotoes, EnterNoBotaoFocadoPressionaOBotao) {
  TForm f;
  f.KeyPreview = true;
  f.OnKeyDown = TratarTeclasFormulario;
  f.OnKeyPress = AnularEnter;
  auto* layout = new QVBoxLayout(&f);
  QStringList pressionados;
  auto criar = [&](QWidget* w, const char* nome) {
    w->setObjectName(QLatin1String(nome));
    layout->addWidget(w);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      QObject::connect(b, &QAbstractButton::clicked, [&pressionados, b] { pressionados << b->objectName(); });
    return w;
  };
  criar(new QLineEdit, "eNome");
  criar(new QPushButton("OK"), "bOk");
  criar(new QPushButton("Cancelar"), "bCancelar");
  criar(new QToolButton, "sbBusca");
  auto* marca = static_cast<QCheckBox*>(criar(new QCheckBox("Tem Foto:"), "cbFoto"));
  criar(new QRadioButton("Ativo"), "rbAtivo");
  criar(new QLineEdit, "eObs");
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

  struct Caso {
    const char* foco;
    Qt::Key tecla;
    Qt::KeyboardModifiers estado;
    const char* pressionado;   // "" none
    const char* focoDepois;
  };
  const Caso casos[] = {
      {"bOk", Qt::Key_Return, Qt::NoModifier, "bOk", "bOk"},
      {"bOk", Qt::Key_Enter, Qt::NoModifier, "bOk", "bOk"},                 // key pad
      {"bCancelar", Qt::Key_Return, Qt::NoModifier, "bCancelar", "bCancelar"},
      {"sbBusca", Qt::Key_Return, Qt::NoModifier, "sbBusca", "sbBusca"},
      {"bOk", Qt::Key_Return, Qt::ShiftModifier, "", "eNome"},
      {"bOk", Qt::Key_Return, Qt::ControlModifier, "", "bOk"},
      {"cbFoto", Qt::Key_Return, Qt::NoModifier, "", "rbAtivo"},
      {"rbAtivo", Qt::Key_Return, Qt::NoModifier, "", "eObs"},
      {"eNome", Qt::Key_Return, Qt::NoModifier, "", "bOk"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " " + QKeySequence(c.tecla | c.estado).toString().toStdString());
    pressionados.clear();
    QWidget* w = f.findChild<QWidget*>(QLatin1String(c.foco));
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->hasFocus(); }));
    QTest::keyClick(w, c.tecla, c.estado);
    EXPECT_EQ(pressionados.join(u','), QString::fromLatin1(c.pressionado));
    QWidget* focado = QApplication::focusWidget();
    EXPECT_EQ(focado ? focado->objectName() : QString(), QString::fromLatin1(c.focoDepois));
  }
  EXPECT_FALSE(marca->isChecked());
}

TEST(AnularEnter, SoOEnterViraNada) {
  TForm f;
  QChar c('\r');
  AnularEnter(f, c);
  EXPECT_TRUE(c.isNull());
  QChar a('a');
  AnularEnter(f, a);
  EXPECT_EQ(a, QChar('a'));
}
}  // namespace
