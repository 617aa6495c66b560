// test-label: gui
#include "foundation/ui/men.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/dialogos_qt.h"
#include "foundation/ui/tests/janela_modal.h"
#include "testsupport/pasta_teste.h"

namespace {
QPushButton* Botao(const TfMen& f, const char* nome) { return Componente<QPushButton>(&f, nome); }
QLabel* Rotulo(const TfMen& f, const char* nome) { return Componente<QLabel>(&f, nome); }
QTimer* Timer(const TfMen& f, const char* nome) { return Componente<QTimer>(&f, nome); }

// The buttons made for ExibirMensagemBotoes, left to right.
std::vector<QPushButton*> BotoesDoChamador(const TfMen& f) {
  std::vector<QPushButton*> r;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->objectName().isEmpty()) r.push_back(b);
  std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  return r;
}

int AlturaDeUmaLinha(const TfMen& f) {
  QLabel l;
  l.setFont(Rotulo(f, "Label1")->font());
  l.setText("Xg");
  l.adjustSize();
  return l.height();
}

const QString textoLongo = QString("Não foi possível gravar o pedido porque o cliente está bloqueado. ").repeated(8);

// The real message box behind the seam for the length of a test.
class CaixaReal : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = InstalarDialogos(&qt_);
    TfMen::Bipar = [] { ++bipes; };
    bipes = 0;
  }
  void TearDown() override {
    InstalarDialogos(anterior_);
    TfMen::Bipar = &QApplication::beep;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TfMen*>(w)) delete w;
  }
  static TfMen* CaixaAberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TfMen*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
  static inline int bipes = 0;
  DialogosQt qt_;
  Dialogos* anterior_ = nullptr;
};
}  // namespace

TEST(TfMen, TrocarQuebraEmCadaBarraSemCortarOResto) {
  EXPECT_EQ(TfMen::Trocar("um|dois|três"), "um\ndois\ntrês");
  EXPECT_EQ(TfMen::Trocar("sem barra"), "sem barra");
  const QString resto(300, QLatin1Char('x'));
  EXPECT_EQ(TfMen::Trocar("início|" + resto), "início\n" + resto);   // nothing is cut at 250
}

TEST(TfMen, TextoCurtoCentradoAcimaDoOk) {
  TfMen f;
  f.Preparar("Atenção", "Registro gravado", 4, 1);
  const QLabel* l1 = Rotulo(f, "Label1");
  EXPECT_EQ(f.width(), 380);
  EXPECT_EQ(f.height(), 195);
  EXPECT_EQ(f.windowTitle(), "Mensagem");
  EXPECT_EQ(l1->x(), 72);
  EXPECT_FALSE(l1->wordWrap());
  EXPECT_EQ(l1->y(), (161 - l1->height()) / 2);
  EXPECT_EQ(Rotulo(f, "Label3")->y(), std::max(5, l1->y() - 35));
  EXPECT_EQ(Rotulo(f, "Label3")->text(), "Atenção");
  const QPushButton* ok = Botao(f, "ok");
  EXPECT_TRUE(ok->isVisibleTo(&f));
  EXPECT_FALSE(Botao(f, "sim")->isVisibleTo(&f));
  EXPECT_EQ(ok->geometry(), QRect((380 - 91) / 2, 195 - 26 - 10, 91, 26));
}

TEST(TfMen, TextoLongoQuebraNaLarguraECresceParaBaixo) {
  TfMen f;
  f.Preparar("Erro", textoLongo, 1, 1);
  const QLabel* l1 = Rotulo(f, "Label1");
  EXPECT_EQ(f.width(), 380);
  EXPECT_TRUE(l1->wordWrap());
  EXPECT_EQ(l1->width(), 380 - 72 - 20);
  ASSERT_GT(l1->height(), 5 * AlturaDeUmaLinha(f));
  EXPECT_EQ(l1->y(), 69);                                    // keeps its top
  EXPECT_EQ(f.height(), 69 + l1->height() + 20 + 26);
  EXPECT_EQ(Botao(f, "ok")->y(), f.height() - 26 - 10);
  EXPECT_EQ(Rotulo(f, "Label3")->y(), 69 - 35);
}

TEST(TfMen, BarrasViramLinhas) {
  TfMen f;
  f.Preparar("Aviso", "um|dois|três", 3, 1);
  const QLabel* l1 = Rotulo(f, "Label1");
  EXPECT_EQ(l1->text(), "um\ndois\ntrês");
  EXPECT_GE(l1->height(), 3 * AlturaDeUmaLinha(f) - 3);
  EXPECT_LT(l1->height(), 4 * AlturaDeUmaLinha(f));
}

TEST(TfMen, CabecalhoLargoAlargaACaixa) {
  TfMen f;
  const QString cabecalho = "Não foi possível concluir a operação de fechamento do caixa";
  f.Preparar(cabecalho, "curto", 1, 1);
  const QLabel* l3 = Rotulo(f, "Label3");
  ASSERT_GT(70 + l3->width(), 360);
  EXPECT_EQ(f.width(), l3->x() + l3->width() + 20);
  EXPECT_EQ(Botao(f, "ok")->x(), (f.width() - 91) / 2);
}

TEST(TfMen, BotoesSimNaoLadoALado) {
  for (int botoes : {2, 3}) {
    TfMen f;
    f.Preparar("Excluir", "Confirma Exclusão?", 2, botoes);
    EXPECT_EQ(Botao(f, "sim")->x(), 89) << botoes;
    EXPECT_EQ(Botao(f, "nao")->x(), 89 + 91 + 20) << botoes;
    EXPECT_TRUE(Botao(f, "nao")->isVisibleTo(&f));
    EXPECT_FALSE(Botao(f, "ok")->isVisibleTo(&f));
  }
}

TEST(TfMen, FiguraDeCadaCodigo) {
  const std::vector<std::pair<int, const char*>> casos{
      {1, "para"}, {2, "pergunta"}, {3, "exclama"}, {4, "informa"}, {5, nullptr}};
  for (const auto& [codigo, nome] : casos) {
    TfMen f;
    f.Preparar("t", "m", codigo, 1);
    for (const char* figura : {"para", "pergunta", "exclama", "informa"})
      EXPECT_EQ(Rotulo(f, figura)->isVisibleTo(&f), nome && QString(nome) == figura) << codigo << figura;
  }
}

TEST(TfMen, BotoesDoChamadorDistribuidosPelaLargura) {
  struct Caso {
    int n;
    int largura;
    std::vector<int> esquerdas;
  };
  for (const Caso& c : {Caso{2, 380, {26, 202}}, Caso{3, 600, {37, 224, 411}}}) {
    TfMen f;
    QList<int> resultados;
    QStringList legendas;
    for (int i = 0; i < c.n; ++i) {
      resultados << i + 10;
      legendas << QString("Opção %1").arg(i);
    }
    f.PrepararBotoes("Escolha", "Qual opção?", 2, resultados, legendas, 0, 0);
    EXPECT_EQ(f.width(), c.largura);
    const auto botoes = BotoesDoChamador(f);
    ASSERT_EQ(botoes.size(), size_t(c.n));
    for (int i = 0; i < c.n; ++i) {
      EXPECT_EQ(botoes[i]->x(), c.esquerdas[i]);
      EXPECT_EQ(botoes[i]->width(), 150);
      EXPECT_EQ(botoes[i]->y(), f.height() - botoes[i]->height() - 10);
      EXPECT_EQ(botoes[i]->text(), legendas[i]);
      EXPECT_TRUE(botoes[i]->isEnabled());
    }
    EXPECT_FALSE(Botao(f, "ok")->isVisibleTo(&f));
    EXPECT_FALSE(Timer(f, "tFecAut")->isActive());
  }
}

TEST(TfMen, BotoesDoChamadorComTextoAltoAumentamACaixa) {
  TfMen f;
  f.PrepararBotoes("Escolha", textoLongo + textoLongo, 1, {1, 2}, {"a", "b"}, 0, 0);
  const QLabel* l1 = Rotulo(f, "Label1");
  EXPECT_EQ(l1->y(), 5);
  EXPECT_EQ(f.height(), l1->height() + 26 + 25);
  for (QPushButton* b : BotoesDoChamador(f)) EXPECT_GE(b->y(), l1->y() + l1->height());
}

TEST(TfMen, TemporizadoresDosBotoesDoChamador) {
  TfMen f;
  f.PrepararBotoes("Atualização", "O sistema será fechado", 4, {1, 2}, {"Fechar", "Adiar"}, 10, 3);
  for (QPushButton* b : BotoesDoChamador(f)) EXPECT_FALSE(b->isEnabled());
  EXPECT_TRUE(Timer(f, "tFecAut")->isActive());
  EXPECT_EQ(Timer(f, "tFecAut")->interval(), 10000);
  EXPECT_TRUE(Timer(f, "tHabBot")->isActive());
  EXPECT_EQ(Timer(f, "tHabBot")->interval(), 3000);
  f.tHabBotTimer();
  for (QPushButton* b : BotoesDoChamador(f)) EXPECT_TRUE(b->isEnabled());
}

struct CasoResposta {
  const char* nome;
  int botoes;
  std::function<void(TfMen&)> acao;
  int esperado;
};

class RespostaDaCaixa : public CaixaReal, public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostaDaCaixa, DevolveOResultadoDoBotao) {
  QuandoAbrir<TfMen>(GetParam().acao);
  EXPECT_EQ(ExibirMensagem("Pergunta", "Continuar?", 2, GetParam().botoes), GetParam().esperado);
  EXPECT_EQ(CaixaAberta(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaDaCaixa,
    ::testing::Values(
        CasoResposta{"OkClicado", 1, [](TfMen& f) { Botao(f, "ok")->click(); }, 1},
        CasoResposta{"EscNoOk", 1, [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2},
        CasoResposta{"SimClicado", 2, [](TfMen& f) { Botao(f, "sim")->click(); }, 1},
        CasoResposta{"NaoClicado", 3, [](TfMen& f) { Botao(f, "nao")->click(); }, 2},
        CasoResposta{"EscApertaNao", 2, [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2},
        CasoResposta{"FecharAJanela", 2, [](TfMen& f) { f.close(); }, 2},
        CasoResposta{"OutroCodigoSoComEsc", 7,
                     [](TfMen& f) {
                       EXPECT_TRUE(BotoesDoChamador(f).empty());
                       EXPECT_FALSE(Botao(f, "ok")->isVisible());
                       QTest::keyClick(&f, Qt::Key_Escape);
                     },
                     2}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoFoco {
  int botoes;
  const char* focado;
  int esperado;
};

class FocoDaCaixa : public CaixaReal, public ::testing::WithParamInterface<CasoFoco> {};

// The box opens with the keys on its default button, before anything is
// painted; Enter presses that button, and Space types into nothing.
TEST_P(FocoDaCaixa, EnterApertaOBotaoPadrao) {
  QString focado, focoReal;
  QuandoAbrir<TfMen>(
      [&](TfMen& f) {
        focado = f.focusWidget()->objectName();
        focoReal = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      },
      [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagem("Pergunta", "Continuar?", 2, GetParam().botoes), GetParam().esperado);
  EXPECT_EQ(focado, GetParam().focado);
  EXPECT_EQ(focoReal, GetParam().focado);
}

// A screen reader reads the box as an alert: its heading as the name, its
// message as the description; no control without a name holds the focus.
TEST_F(CaixaReal, PublicadaComoAlertaComCabecalhoETexto) {
  QString nome, descricao, nomeDoFoco;
  QAccessible::Role papel = QAccessible::NoRole;
  QuandoAbrir<TfMen>(
      [&](TfMen& f) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&f);
        ASSERT_NE(i, nullptr);
        papel = i->role();
        nome = i->text(QAccessible::Name);
        descricao = i->text(QAccessible::Description);
        if (QAccessibleInterface* foco = QAccessible::queryAccessibleInterface(QApplication::focusWidget()))
          nomeDoFoco = foco->text(QAccessible::Name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      },
      [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagem("Atenção", "Registro gravado.|Deseja continuar?", 3, 3), 2);
  EXPECT_EQ(papel, QAccessible::AlertMessage);
  EXPECT_EQ(nome, "Atenção");
  EXPECT_EQ(descricao, "Registro gravado.\nDeseja continuar?");
  EXPECT_EQ(nomeDoFoco, "Não");
}

INSTANTIATE_TEST_SUITE_P(Casos, FocoDaCaixa,
                         ::testing::Values(CasoFoco{1, "ok", 1}, CasoFoco{2, "sim", 1}, CasoFoco{3, "nao", 2}),
                         [](const auto& info) { return "Botoes" + std::to_string(info.param.botoes); });

TEST_F(CaixaReal, BipaPelaFiguraQuandoEspera) {
  QuandoAbrir<TfMen>([](TfMen& f) { Botao(f, "ok")->click(); }, [](TfMen& f) { return f.isActiveWindow(); });
  ExibirMensagem("Erro", "Falhou", 1, 1);
  EXPECT_GE(bipes, 1);

  bipes = 0;
  QuandoAbrir<TfMen>([](TfMen& f) { Botao(f, "ok")->click(); }, [](TfMen& f) { return f.isActiveWindow(); });
  ExibirMensagem("Nota", "Sem figura", 5, 1);
  EXPECT_EQ(bipes, 0);
}

TEST_F(CaixaReal, SemBotoesVoltaNaHoraEFecharMensagemFecha) {
  EXPECT_EQ(ExibirMensagem("Aguarde", "O sistema está corrigindo os valores de custo dos produtos alterados", 4, 0), 0);
  TfMen* aguarde = CaixaAberta();
  ASSERT_NE(aguarde, nullptr);
  EXPECT_EQ(Rotulo(*aguarde, "Label3")->text(), "Aguarde");
  EXPECT_EQ(bipes, 0);
  QPointer<TfMen> vigia(aguarde);

  // A box that waits in between does not take the place of the notice.
  QuandoAbrir<TfMen>([](TfMen& f) { Botao(f, "ok")->click(); });
  EXPECT_EQ(ExibirMensagem("Erro", "Falhou", 1, 1), 1);
  ASSERT_TRUE(vigia);
  EXPECT_TRUE(vigia->isVisible());

  FecharMensagem();
  EXPECT_TRUE(!vigia || !vigia->isVisible());
  EXPECT_EQ(vigia ? vigia->ModalResult() : -1, -1);
  FecharMensagem();   // nothing left: nothing happens
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(vigia);
}

struct CasoSaidaSemBotao {
  const char* nome;
  std::function<void(TfMen&)> sair;
};

class SaidaDaCaixaSemBotao : public CaixaReal, public ::testing::WithParamInterface<CasoSaidaSemBotao> {};

// A notice with no button that nothing closes would stay on the screen for
// good: the person closes it by the keys of a message or a click.
TEST_P(SaidaDaCaixaSemBotao, FechaPeloUsuario) {
  ExibirMensagem("Aguarde", "Gravando", 4, 0);
  QPointer<TfMen> f = CaixaAberta();
  ASSERT_TRUE(f);
  GetParam().sair(*f);
  QCoreApplication::processEvents();
  EXPECT_TRUE(!f || !f->isVisible());
  FecharMensagem();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaidaDaCaixaSemBotao,
    ::testing::Values(CasoSaidaSemBotao{"Esc", [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
                      CasoSaidaSemBotao{"Enter", [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Return); }},
                      CasoSaidaSemBotao{"Espaco", [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Space); }},
                      CasoSaidaSemBotao{"Clique", [](TfMen& f) { QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(30, 40)); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CaixaReal, ArrastadaPeloCorpo) {
  ExibirMensagem("Aguarde", "Testando o certificado digital", 4, 0);
  TfMen* f = CaixaAberta();
  ASSERT_NE(f, nullptr);
  const QPoint dentro(30, 40);
  const QPoint destino(200, 150);
  QMouseEvent aperta(QEvent::MouseButtonPress, dentro, f->mapToGlobal(dentro), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(f, &aperta);
  QMouseEvent move(QEvent::MouseMove, dentro, destino, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f, &move);
  EXPECT_EQ(f->pos(), destino - dentro);
  QMouseEvent solta(QEvent::MouseButtonRelease, dentro, destino, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f, &solta);
  QMouseEvent outro(QEvent::MouseMove, dentro, QPoint(400, 400), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f, &outro);
  EXPECT_EQ(f->pos(), destino - dentro);   // the drag ended with the release
  FecharMensagem();
}

TEST_F(CaixaReal, BotoesDoChamadorDevolvemSeuResultado) {
  QuandoAbrir<TfMen>([](TfMen& f) { BotoesDoChamador(f).at(1)->click(); },
                     [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagemBotoes("Cadastro Incompleto", "O campo 'Nome' está em branco.|O que você deseja fazer?", 1,
                                 {2, 1}, {"Preencher o Campo", "Cancelar Operação"}),
            1);
  EXPECT_GE(bipes, 1);   // it beeps by its picture
}

TEST_F(CaixaReal, BotoesDoChamadorNaoRespondemAoEnter) {
  bool continuouAberta = false;
  QuandoAbrir<TfMen>([&](TfMen& f) {
    EXPECT_EQ(QApplication::focusWidget(), &f);   // the box itself: no button is the default
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    continuouAberta = f.isVisible();
    QTest::keyClick(&f, Qt::Key_Escape);
  }, [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagemBotoes("Escolha", "Qual?", 2, {5, 6}, {"Cinco", "Seis"}), kSemResposta);
  EXPECT_TRUE(continuouAberta);
}

// The required-field question opens on "Preencher o Campo", the answer
// Escape gives too: Enter chooses it at once.
TEST_F(CaixaReal, BotaoDoChamadorEmFocoRespondeAoEnter) {
  QString focado;
  QuandoAbrir<TfMen>([&](TfMen&) {
    auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
    focado = b ? b->text() : QString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }, [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagemBotoesFocada("Cadastro Incompleto", "O campo 'Nome' está em branco.|O que você deseja fazer?",
                                       1, {2, 1}, {"Preencher o Campo", "Cancelar Operação"}, 0),
            2);
  EXPECT_EQ(focado, "Preencher o Campo");
}

// A question whose consent carries the result 2: leaving it with Esc or the
// window's close button is no answer at all, never the button of result 2.
struct CasoPerguntaDeixada {
  const char* nome;
  std::function<void(TfMen&)> acao;
  int esperado;
};

class PerguntaComBotoesDoChamador : public CaixaReal, public ::testing::WithParamInterface<CasoPerguntaDeixada> {};

TEST_P(PerguntaComBotoesDoChamador, SoUmBotaoDaARespostaDele) {
  QuandoAbrir<TfMen>(GetParam().acao, [](TfMen& f) { return f.isActiveWindow(); });
  EXPECT_EQ(ExibirMensagemBotoes("Deseja realmente exportar o caixa?", "A operação não poderá ser desfeita.", 2,
                                 {1, 2}, {"&Não Exportar", "&Exportar"}),
            GetParam().esperado);
  EXPECT_EQ(CaixaAberta(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PerguntaComBotoesDoChamador,
    ::testing::Values(
        CasoPerguntaDeixada{"BotaoFecharDaJanela", [](TfMen& f) { f.close(); }, kSemResposta},
        CasoPerguntaDeixada{"Esc", [](TfMen& f) { QTest::keyClick(&f, Qt::Key_Escape); }, kSemResposta},
        CasoPerguntaDeixada{"Exportar", [](TfMen& f) { BotoesDoChamador(f).at(1)->click(); }, 2},
        CasoPerguntaDeixada{"NaoExportar", [](TfMen& f) { BotoesDoChamador(f).at(0)->click(); }, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CaixaReal, BotoesDoChamadorFechamSozinhosCom1) {
  QuandoAbrir<TfMen>([](TfMen& f) {
    QTimer* t = Timer(f, "tFecAut");
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 10000);
    t->setInterval(1);   // the ten seconds pass at once
  });
  EXPECT_EQ(ExibirMensagemBotoes("Atualização", "Fechando", 4, {7, 8}, {"Sete", "Oito"}, 10, 0), 1);
}

TEST_F(CaixaReal, BotoesDoChamadorHabilitadosDepoisDoTempo) {
  bool desabilitadosAntes = false;
  QuandoAbrir<TfMen>([&](TfMen& f) {
    const auto botoes = BotoesDoChamador(f);
    desabilitadosAntes = !botoes[0]->isEnabled() && !botoes[1]->isEnabled();
    Timer(f, "tHabBot")->setInterval(1);
    QuandoAbrir<TfMen>([](TfMen& g) { BotoesDoChamador(g)[0]->click(); },
                       [](TfMen& g) { return BotoesDoChamador(g)[0]->isEnabled(); });
  });
  EXPECT_EQ(ExibirMensagemBotoes("Aviso", "Leia com atenção", 3, {7, 8}, {"Sete", "Oito"}, 0, 3), 7);
  EXPECT_TRUE(desabilitadosAntes);
}

TEST_F(CaixaReal, EntradaDoCatalogo) {
  PastaTeste pasta;
  PastaImagens.clear();
  for (bool comFundo : {false, true}) {
    if (comFundo) {
      QDir(pasta.Caminho()).mkpath("Img");
      QFile bmp(pasta.Arquivo("Img/MEN.BMP"));
      ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
    }
    QuandoAbrir<TfMen>([&](TfMen& f) {
      EXPECT_EQ(Rotulo(f, "Label3")->text(), "Condições de Pagamento");
      EXPECT_EQ(Rotulo(f, "Label1")->text(),
                "Não existe Condições de Pagamento cadastrada.\nCadastre as condições de pagamento para poder "
                "usar esse recurso");
      EXPECT_EQ(Rotulo(f, "Label3")->y(), Rotulo(f, "Label1")->y() - 35);
      EXPECT_EQ(f.HelpContext(), 9000);
      EXPECT_TRUE(Rotulo(f, "informa")->isVisible());
      EXPECT_EQ(f.windowFlags().testFlag(Qt::FramelessWindowHint), comFundo);
      Botao(f, "ok")->click();
    });
    EXPECT_EQ(ExibirMensagemCatalogo("conpag_naocad"), 1);
  }
}
