// test-label: db
// "Financeiro > Imprimir Cheques Emitidos": the search of an account's
// issued cheques, the marks of the grid and the cheque band filled from the
// bank's layout, read from the pages printed from the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <functional>
#include <map>

#include "business/tests/banco_pagar.h"
#include "finance/payables/movimpche.h"
#include "finance/payables/registro_impressao_cheques.h"
#include "foundation/extenso/extenso.h"
#include "foundation/geral/permissoes.h"
#include "reports/engine/rsof1.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList NomesCheque = {"Valor", "ValorExtenso1", "ValorExtenso2", "Nominal", "Cidade",
                                 "Dia",   "Mes",           "Ano",           "NumChe",  "ObsPag"};

// A layout of bank 1 whose cheque band prints "name:" and the value of
// every named value.
void EscreverLayoutCheque(const PastaTeste& pasta) {
  QString t = "[Configuracao]\nVersao=2\n[Configuracoes]\nWidth=2100\nHeight=2970\nPageSize=9\n[pNiv1]\nHeight=120\n";
  int n = 0;
  auto rotulo = [&](const QString& legenda, int topo) {
    t += QString("[Label_%1]\nCaption=%2\nParent=pNiv1\nTop=%3\nLeft=0\nWidth=4000\nHeight=8\nFont.Name=Arial\n"
                 "Font.Size=6\n")
             .arg(++n, 3, 10, QChar('0'))
             .arg(legenda)
             .arg(topo);
  };
  for (int i = 0; i < NomesCheque.size(); ++i) {
    rotulo(NomesCheque[i] + ":", i * 10);
    rotulo("<<" + NomesCheque[i] + ">>", i * 10);
  }
  QFile f(pasta.Arquivo("ini/ImpCheEmi_001.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(t.replace("\n", "\r\n").toUtf8());
}

// Account 1 (bank 1) holds cheques 99 to 106 and 110; account 2 cheque 101.
// Cheque 103 paid instalments 10, 11 and 12 (suppliers 1, 2, 3; supplier 2
// names a favoured person), 104 paid nothing.
class MovImpCheTeste : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    EscreverLayoutCheque(*pasta);
    cidade_ = RegCli.Diverso.cidade;
    RegCli.Diverso.cidade = "Curitiba";
    RegistrarFormulariosImpressaoCheques();
    CriarMenuPrincipal(janela);
    Preparar("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
             "update cc set codban = 1, cc = '5555-5' where cod = 1;"
             "update cc set codban = 1, cc = '7777-7' where cod = 2;"
             "update forneced set reppag = 'Beta Favorecida' where cod = 2;"
             "insert into chemi (codcc, ch, con, nom, datemi, datpre, vlr, his) "
             "select 1, n::text, 0, 'Nominal ' || n, '2026-06-01', '2026-06-20', 100 + n, 'Hist ' || n "
             "from unnest(array[99, 100, 101, 102, 103, 105, 106, 110]) n;"
             "insert into chemi (codcc, ch, con, nom, datemi, datpre, vlr, his) values "
             "(1, '104', 0, 'Papelaria Central', '2026-06-02', '2026-06-25', 1234.56, 'Material'),"
             "(2, '101', 0, 'Outra Conta', '2026-06-01', '2026-06-01', 5, '');"
             "insert into chxpag (codparpag, codcc, ch) values (10, 1, '103'), (11, 1, '103'), (12, 1, '103')");
  }
  void TearDown() override {
    RegCli.Diverso.cidade = cidade_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoPagar::TearDown();
  }
  // The form opened by its menu row, worked on while it is open.
  void PeloMenu(std::function<void(TMovImpChe&)> acao) {
    dialogos.EsperarModal("TMovImpChe", [acao](QWidget& w) {
      acao(dynamic_cast<TMovImpChe&>(w));
      return int(mrCancel);
    });
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Imprimir Cheques Emitidos")) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "no menu row";
  }
  // "&Imprime", printing from the preview; the named values of each cheque
  // printed, in order.
  std::vector<std::map<QString, QString>> Imprimir(TMovImpChe& f) {
    gravadas.Limpar();
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    f.BitBtn2->click();
    static const QRegularExpression texto(R"re(^texto -?\d+ -?\d+ "(.*)" \S+ \d+)re");
    QStringList textos;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      for (const QStringList& pagina : t.paginas)
        for (const QString& l : pagina) {
          const auto m = texto.match(l);
          if (m.hasMatch()) textos << m.captured(1);
        }
    // A value left empty draws nothing: the next text is the next name.
    std::vector<std::map<QString, QString>> cheques;
    for (qsizetype i = 0; i < textos.size(); ++i) {
      const QString nome = textos[i].chopped(textos[i].endsWith(':') ? 1 : 0);
      if (!textos[i].endsWith(':') || !NomesCheque.contains(nome)) continue;
      if (nome == "Valor") cheques.emplace_back();
      const bool temValor = i + 1 < textos.size() && !(textos[i + 1].endsWith(':') &&
                                                       NomesCheque.contains(textos[i + 1].chopped(1)));
      if (!cheques.empty()) cheques.back()[nome] = temValor ? textos[++i] : QString();
    }
    return cheques;
  }
  static void Pesquisar(TMovImpChe& f, const QString& conta, const QString& cheques) {
    f.eCodCc->setText(conta);
    f.eChe->setText(cheques);
    f.BitBtn1->click();
  }
  static QStringList Coluna(const TMovImpChe& f, int coluna) {
    QStringList r;
    for (int l = 0; l < f.sgDes->rowCount(); ++l) r << f.sgDes->item(l, coluna)->text();
    return r;
  }

  QMainWindow janela;
  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
  QString cidade_;
};

// Bank 1's layout: the value between "##", its words broken at a blank and
// filled with "#" to 57 and 67 characters, dated today although the grid
// shows the issue date, the installation's city and the cheque's history.
TEST_F(MovImpCheTeste, ChequeImpressoNoLayoutDoBanco) {
  std::vector<std::map<QString, QString>> cheques;
  PeloMenu([&](TMovImpChe& f) {
    Pesquisar(f, "1", "104");
    EXPECT_EQ(f.eCodBan->text(), "001");
    EXPECT_EQ(f.eCc->text(), "5555-5");
    ASSERT_EQ(f.sgDes->rowCount(), 1);
    EXPECT_EQ(Coluna(f, 5), QStringList{"02/06/2026"});
    QStringList titulos;
    for (int c = 1; c < f.sgDes->columnCount(); ++c)
      titulos << (f.sgDes->horizontalHeaderItem(c) ? f.sgDes->horizontalHeaderItem(c)->text() : QString());
    // Every column under a title.
    EXPECT_EQ(titulos, QStringList({"Conta", "Cheque", "Nominal", "Valor", "Data"}));
    cheques = Imprimir(f);
  });
  ASSERT_EQ(cheques.size(), 1u);
  auto c = cheques[0];
  EXPECT_EQ(c["Valor"], "##1.234,56##");
  ASSERT_EQ(c["ValorExtenso1"].size(), 57);
  ASSERT_EQ(c["ValorExtenso2"].size(), 67);
  EXPECT_TRUE(c["ValorExtenso1"].endsWith('#'));
  EXPECT_TRUE(c["ValorExtenso2"].endsWith('#'));
  const QString palavras = QString(c["ValorExtenso1"]).remove('#').trimmed() + " " +
                           QString(c["ValorExtenso2"]).remove('#').trimmed();
  EXPECT_EQ(palavras, ValorPorExtenso(*Decimal::Ler(u"1234,56")).trimmed());
  EXPECT_EQ(c["Nominal"], "Papelaria Central");
  EXPECT_EQ(c["Cidade"], "Curitiba");
  EXPECT_EQ(c["Dia"] + "/" + c["Mes"] + "/" + c["Ano"], "10/junho/2026");
  EXPECT_EQ(c["NumChe"], "104");
  EXPECT_EQ(c["ObsPag"], "Material");
}

TEST_F(MovImpCheTeste, FaixaDeChequesSoDaConta) {
  PeloMenu([&](TMovImpChe& f) {
    Pesquisar(f, "1", "100 ate 105, 110");
    QStringList numeros = Coluna(f, 2);
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"100", "101", "102", "103", "104", "105", "110"}));
    EXPECT_EQ(Coluna(f, 1), QStringList(7, "1"));
    EXPECT_EQ(Coluna(f, 0), QStringList(7, ">"));
  });
}

// With "Data Vencimento" the cheque of three instalments gives three rows,
// one per due date; two unmarked (Ctrl+click, space bar) leave one cheque,
// dated by its row.
TEST_F(MovImpCheTeste, ChequeDeTresParcelasPorVencimento) {
  std::vector<std::map<QString, QString>> cheques;
  PeloMenu([&](TMovImpChe& f) {
    f.cbVen->setChecked(true);
    EXPECT_FALSE(f.cbDatPre->isEnabled());
    Pesquisar(f, "1", "103");
    ASSERT_EQ(f.sgDes->rowCount(), 3);
    QStringList datas = Coluna(f, 5);
    datas.sort();
    EXPECT_EQ(datas, (QStringList{"01/06/2026", "05/06/2026", "07/06/2026"}));
    const QString restante = f.sgDes->item(2, 5)->text();
    f.sgDes->setCurrentCell(0, 1);
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(f.sgDes, &espaco);
    f.InverterMarca(1);   // as a Ctrl+click does
    EXPECT_EQ(Coluna(f, 0), (QStringList{"", "", ">"}));
    cheques = Imprimir(f);
    ASSERT_EQ(cheques.size(), 1u);
    EXPECT_EQ(cheques[0]["Dia"], restante.left(2));
  });
  EXPECT_EQ(cheques.size(), 1u);
}

// "Favorecido": the supplier's favoured person, empty when the supplier
// names none.
TEST_F(MovImpCheTeste, FavorecidoDoFornecedor) {
  PeloMenu([&](TMovImpChe& f) {
    f.cbFav->setChecked(true);
    Pesquisar(f, "1", "103");
    QStringList nomes = Coluna(f, 3);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"", "", "Beta Favorecida"}));
    EXPECT_EQ(Coluna(f, 5), QStringList(3, "01/06/2026"));
  });
}

// A cheque typed by hand has no due date: with "Data Vencimento" it is
// dated today.
TEST_F(MovImpCheTeste, SemVencimentoDatadoHoje) {
  std::vector<std::map<QString, QString>> cheques;
  PeloMenu([&](TMovImpChe& f) {
    f.cbVen->setChecked(true);
    Pesquisar(f, "1", "104");
    EXPECT_EQ(Coluna(f, 5), QStringList{""});
    cheques = Imprimir(f);
  });
  ASSERT_EQ(cheques.size(), 1u);
  EXPECT_EQ(cheques[0]["Dia"] + "/" + cheques[0]["Ano"], "10/2026");
}

// Every row unmarked: nothing is printed, the preview still opens.
TEST_F(MovImpCheTeste, NadaMarcadoAindaAbreAVisualizacao) {
  std::vector<std::map<QString, QString>> cheques{{}};
  PeloMenu([&](TMovImpChe& f) {
    Pesquisar(f, "1", "104, 105");
    for (int l = 0; l < f.sgDes->rowCount(); ++l) f.InverterMarca(l);
    cheques = Imprimir(f);
  });
  EXPECT_TRUE(cheques.empty());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovImpCheTeste, SemContaNaoPodeEmitir) {
  PeloMenu([&](TMovImpChe& f) {
    dialogos.EsperarMensagem("Favor informar uma Conta Corrente.", 1);
    f.BitBtn1->click();
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_EQ(f.sgDes->rowCount(), 0);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// With the real-estate switch, the favoured person of the contract's
// property takes the place of the supplier's.
TEST_F(MovImpCheTeste, FavorecidoDoImovel) {
  (*modulos)->Imobiliaria = true;
  Preparar("create table if not exists imovel (cod integer primary key, fav character(60));"
           "create table if not exists contrato (cod integer primary key, codimo integer);"
           "insert into imovel (cod, fav) values (7, 'Dono do Imóvel');"
           "insert into contrato (cod, codimo) values (70, 7);"
           "update pagar set codmov = 70 where cod = 2");
  PeloMenu([&](TMovImpChe& f) {
    f.cbFav->setChecked(true);
    Pesquisar(f, "1", "103");
    QStringList nomes = Coluna(f, 3);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"", "", "Dono do Imóvel"}));
    EXPECT_EQ(f.sgDes->columnCount(), 7);
  });
}

}  // namespace
