// test-label: db
// "Comercial > Relatórios > Necessidade de Compras" as a fresh installation
// grants it: per active variant with a stock row at location 1 its stock,
// what open purchase orders still bring and what reservations still take;
// the stock choice; details, photos, sub-section and collection breaks.
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <set>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "purchasing/reports/necessidade_compras.h"
#include "purchasing/reports/rneccom.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"
#include "reports/engine/rsof1.h"
#include "testsupport/modelo_sem_producao.h"

namespace {

// Stock at location 1 (codest 1):
// - N10 "Calça": stock 5, order 40 open for 10 of which 4 received, a
//   reservation of 3 nothing delivered: O 6, R 3, B 8;
// - N11 "Blusa": stock -0.4 and nothing else;
// - N12: stock 0, nothing ordered or reserved;
// - N13 inactive and N14 stocked only at location 3, both with open orders;
// - N15: stock 1, its order items closed (OrdEnc 1) or fully received.
const char kNecessidadeFixture[] =
    "insert into subsecmer (cod, subsecmer) values (1, 'Inverno'), (2, 'Verao');"
    "insert into mercador (cod, codbar, mer, desfor, codpad, codtam, codsubsecmer, ativo) values "
    "(10, 'N10', 'Calça', 'CALCA FORN', '01', 'M', 1, 1), (11, 'N11', 'Blusa', 'BLUSA FORN', '01', 'P', 2, null), "
    "(12, 'N12', 'Meia', '', '01', 'P', 2, 1), (13, 'N13', 'Luva', '', '01', 'P', 1, 0), "
    "(14, 'N14', 'Gorro', '', '01', 'P', 1, 1), (15, 'N15', 'Cinto', '', '01', 'P', 2, 1);"
    "insert into iteest (codest, codmer, estest) values (1, 10, 5), (1, 11, -0.4), (1, 12, 0), (1, 13, 2), "
    "(3, 14, 9), (1, 15, 1);"
    "insert into ordcom (cod, dat, codfor) values (40, '2026-12-01', 7), (41, '2026-12-02', 7);"
    "insert into iteordcom (codordcom, codmer, quaped, quaent, ordenc) values (40, 10, 10, 4, 0), "
    "(40, 13, 5, null, null), (40, 14, 5, 0, 0), (41, 15, 5, 0, 1), (41, 15, 3, 3, 0);"
    "insert into resmer (cod, dat, codpedpro) values (60, '2026-12-03', 77);"
    "insert into iteresmer (codresmer, codmer, quaped, quaent) values (60, 10, 3, 0)";

class RelNecComTeste : public RelatorioComprasTeste {
protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelNecCom.ini"));
    Preparar(kNecessidadeFixture);
  }
  QByteArray Consultar(const std::function<void(TRelNecCom&)>& filtros) {
    return RelatorioComprasTeste::Consultar<TRelNecCom>(QStringLiteral("Necessidade de Compras"), filtros);
  }
  // The references of the variant lines printed.
  static std::set<QString> Referencias(const QByteArray& texto) {
    std::set<QString> refs;
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith("N1")) refs.insert(QString::fromLatin1(l.left(3)));
    return refs;
  }
  static QByteArray Linha(const QByteArray& texto, const char* inicio) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith(inicio)) return l.trimmed();
    return {};
  }
};

TEST_F(RelNecComTeste, EscolhaDoEstoque) {
  const struct {
    const char* caso;
    int escolha;
    std::set<QString> listadas;
  } casos[] = {
      {"Suficiente", 0, {"N10", "N15"}},
      {"Insuficiente", 1, {"N11"}},
      {"Ambos", 2, {"N10", "N11", "N15"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QByteArray texto = Consultar([&c](TRelNecCom& f) {
      f.rgEst->SetItemIndex(c.escolha);
      f.rgTip->SetItemIndex(1);
    });
    EXPECT_EQ(Referencias(texto), c.listadas);
    if (c.listadas.count("N10")) {
      EXPECT_TRUE(Linha(texto, "N10").endsWith("5,0000       6,0000       3,0000       8,0000"));
    }
    if (c.listadas.count("N11")) {
      EXPECT_TRUE(Linha(texto, "N11").endsWith("0,0000      -0,4000"));
    }
    if (c.listadas.count("N15")) {
      EXPECT_TRUE(Linha(texto, "N15").endsWith("1,0000       0,0000       0,0000       1,0000"));
    }
  }
}

// The detailed report: N10's open order and reservation, N15 without any
// (its closed and fully received items count nowhere), and the last
// purchases when asked.
TEST_F(RelNecComTeste, DetalhadoComCompras) {
  Preparar("insert into pedent (cod, codfor, dat, numped, numnot) values (30, 8, '2026-10-01', 'P-9', '2001');"
           "insert into itepeden (codped, codmer, qua, val) values (30, 10, 12, 15.5)");
  CompararComDourado(Consultar([](TRelNecCom& f) {
                       EXPECT_EQ(f.windowTitle(), "Relatório de Necessidade de Compras");
                       f.rgEst->SetItemIndex(2);
                       EXPECT_TRUE(f.cbExiCom->isVisibleTo(&f));
                       f.cbExiCom->setChecked(true);
                     }),
                     Dourado("relneccom_detalhado.txt"));
}

TEST_F(RelNecComTeste, ExibirCompraSoNoDetalhado) {
  Consultar([](TRelNecCom& f) {
    f.rgTip->SetItemIndex(1);
    EXPECT_FALSE(f.cbExiCom->isVisibleTo(&f));
    f.rgTip->SetItemIndex(0);
    EXPECT_TRUE(f.cbExiCom->isVisibleTo(&f));
    // The shipped schema has no collections: no field, no order item.
    EXPECT_FALSE(f.eCodColMer->isVisibleTo(&f));
    EXPECT_FALSE(f.lbOrd->Itens().join(u';').contains("ColMer"));
  });
}

// Eleven purchases of N10: the ten newest, newest first.
TEST_F(RelNecComTeste, DezComprasMaisNovas) {
  for (int i = 1; i <= 11; ++i)
    Preparar(QStringLiteral("insert into pedent (cod, codfor, dat, numped, numnot) values (%1, 8, '2026-01-%2', "
                            "'P', 'NF%1');insert into itepeden (codped, codmer, qua, val) values (%1, 10, 1, 2)")
                 .arg(100 + i)
                 .arg(i, 2, 10, QLatin1Char('0')));
  const QByteArray texto = Consultar([](TRelNecCom& f) {
    f.eCodMer->EditCodigo()->setText("N10");
    f.cbExiCom->setChecked(true);
  });
  EXPECT_EQ(texto.count("NF1"), 10);
  EXPECT_FALSE(texto.contains("NF101"));
  EXPECT_LT(texto.indexOf("NF111"), texto.indexOf("NF110"));
}

TEST_F(RelNecComTeste, SemLinhasOuTodasDeixadasDeFora) {
  const QByteArray nenhuma = Consultar([](TRelNecCom& f) { f.eCodMer->EditCodigo()->setText("X' or '1'='1"); });
  EXPECT_TRUE(nenhuma.contains("Nao existem informacoes que satisfacam a filtragem informada."));
  EXPECT_FALSE(nenhuma.contains("Total Geral"));
  // N11 alone under "Suficiente": every row left out, the totals zero.
  const QByteArray fora = Consultar([](TRelNecCom& f) { f.eCodMer->EditCodigo()->setText("N11"); });
  EXPECT_TRUE(Referencias(fora).empty());
  EXPECT_TRUE(Linha(fora, "Total Geral:").endsWith("0,0000       0,0000       0,0000       0,0000"));
}

// The photo of N10 beside its details: the details indented by 20, the
// picture in a box of 100 pixels at the page's left edge in the preview.
TEST_F(RelNecComTeste, FotoNaVisualizacao) {
  const QString anterior = PastaImagens;
  PastaImagens = pasta->Arquivo(QStringLiteral("img"));
  QDir().mkpath(PastaImagens);
  QImage foto(40, 30, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(PastaImagens + QStringLiteral("/N10_a.jpg")));
  CompararComDourado(Consultar([](TRelNecCom& f) {
                       f.cbExiFot->setChecked(true);
                       f.rgEst->SetItemIndex(2);
                     }),
                     Dourado("relneccom_foto.txt"));
  QStringList imagens;
  dialogos.EsperarModal(QStringLiteral("tRelSof1"), [&imagens](QWidget& w) {
    for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas())
      for (const QString& l : SaidasGravadas::Ler(p))
        if (l.startsWith(QLatin1String("imagem"))) imagens << l.section(u' ', 0, 1) + u' ' + l.section(u' ', 3);
    return int(mrCancel);
  });
  ConsultarRelatorioComercial<TRelNecCom>(dialogos, gravadas, QStringLiteral("Necessidade de Compras"),
                                          [](TRelNecCom& f) {
                                            f.cbExiFot->setChecked(true);
                                            f.rgEst->SetItemIndex(2);
                                          },
                                          false);
  PastaImagens = anterior;
  EXPECT_EQ(imagens, QStringList{"imagem 0 100 100"});
}

TEST(LadoFotoNecessidade, CaixaDeCemPixelsNaTelaEmEscalaNaImpressora) {
  EXPECT_EQ(LadoFotoNecessidade(1), 100);
  EXPECT_EQ(LadoFotoNecessidade(6.25), 625);   // 600 dpi over 96
}

// A dictionary with collections: sub-section first and collection second
// in the order list head and total each; a collection spread over two
// sub-sections is headed and subtotalled in each, its subtotal before the
// sub-section's total; Festa, whose last row (N17, short of stock) is left
// out by the stock choice, still gets its subtotal.
TEST_F(RelNecComTeste, QuebrasPorSubSecaoEColecao) {
  Preparar("alter table mercador add column codcolmer integer;"
           "create table colmer (cod integer primary key, colmer character(30));"
           "insert into colmer (cod, colmer) values (1, 'Basicos'), (2, 'Festa');"
           "insert into mercador (cod, codbar, mer, codpad, codtam, codsubsecmer, codcolmer, ativo) values "
           "(16, 'N16', 'Vestido', '01', 'M', 2, 2, 1), (17, 'N17', 'Saia', '01', 'P', 2, 2, 1);"
           "insert into iteest (codest, codmer, estest) values (1, 16, 7), (1, 17, -1);"
           "update mercador set codcolmer = 1 where cod in (10, 11, 15)");
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("mercador.campos"), QStringLiteral("CodColMer"),
                 QStringLiteral("integer"));
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("ColMer.campos"), QStringLiteral("Cod"),
                 QStringLiteral("integer*"));
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("ColMer.campos"), QStringLiteral("ColMer"),
                 QStringLiteral("character(30)"));
  CompararComDourado(Consultar([](TRelNecCom& f) {
                       EXPECT_TRUE(f.eCodColMer->isVisibleTo(&f));
                       f.lbOrd->setCurrentRow(3);   // Sub-Secao to the top
                       for (int i = 0; i < 3; ++i) f.lbOrd->MoverParaCima();
                       f.lbOrd->setCurrentRow(3);   // Coleção second
                       for (int i = 0; i < 2; ++i) f.lbOrd->MoverParaCima();
                       f.rgTip->SetItemIndex(1);
                     }),
                     Dourado("relneccom_quebras.txt"));
}

// Without the production module the reservation tables do not exist: R is
// 0 and no reservation is listed.
class RelNecComSemProducao : public RelNecComTeste {
  ModeloSemProducao semProducao_;

protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelNecCom.ini"));
    QString sem = QString::fromLatin1(kNecessidadeFixture);
    sem.truncate(sem.indexOf(QLatin1String("insert into resmer")));
    Preparar(sem);
  }
};

TEST_F(RelNecComSemProducao, ReservaZero) {
  const QByteArray texto = Consultar([](TRelNecCom&) {});
  EXPECT_TRUE(Linha(texto, "N10").endsWith("5,0000       6,0000       0,0000      11,0000")) << texto.constData();
  EXPECT_FALSE(texto.contains("Reserva:"));
}

}  // namespace
