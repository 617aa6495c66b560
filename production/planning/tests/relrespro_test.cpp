// test-label: db
// "Produção > Relatórios > Reserva por Produção": each order started with the
// product, its starting goods as a size grid, the photo when asked and the
// reservations per operation; the line for no order.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/relrespro.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuRelResPro = {"Produção", "Relatórios", "Reserva por Produção"};

// Order 900 started (transfer 71, 02/03) with 3 "Camiseta" CAM P and 5 CAM
// M of one colour; its reservations: 4 + 6 of B for "Corte", 2 of C for
// "Costura".  Order 901 started with product A only.
class RelResProForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Direito(QStringLiteral("RelResPro"), true);
    pastaImagens_ = PastaImagens;
    PastaImagens = fotos_.path();
    Preparar(
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values "
        "(11, 'CAM', 'Camiseta', 'UN', 'P', '1'), (12, 'CAM', 'Camiseta', 'UN', 'M', '1');"
        "insert into opepro (cod, opepro) values (5, 'Corte'), (6, 'Costura');"
        "insert into transfer (cod, codpedpro, dat, sitdes) values (71, 900, '2026-03-02', 0), "
        "(72, 900, '2026-03-04', 1), (73, 901, '2026-03-03', 0);"
        "insert into itetra (codtra, codmer, qua) values (71, 11, 3), (71, 12, 5), (72, 11, 3), (73, 1, 2);"
        "insert into resmer (cod, codpedpro, codopepro) values (51, 900, 5), (52, 900, 6);"
        "insert into iteresmer (codresmer, codmer, quaped) values (51, 2, 4), (51, 2, 6), (52, 3, 2)");
  }
  void TearDown() override {
    PastaImagens = pastaImagens_;
    RelatoriosRequisicaoBanco::TearDown();
  }
  QByteArray Relatorio(const QString& produto, bool foto = false) {
    return Rodar<TRelResPro>(kMenuRelResPro, [&](TRelResPro& f) {
             f.eCodMer->SetText(produto);
             f.cbFot->setChecked(foto);
           }, [](TRelResPro& f) { f.bCon->click(); }).value(0);
  }
  // The preview's first page as recorded objects.
  QStringList Previa(bool foto) {
    QStringList objetos;
    AbrirPeloMenuPrincipal(kMenuRelResPro, [&](QMdiArea& area) {
      auto* f = qobject_cast<TRelResPro*>(area.subWindowList().value(0)->widget());
      ASSERT_NE(f, nullptr);
      f->eCodMer->SetText("CAM");
      f->cbFot->setChecked(foto);
      dialogos.EsperarModal("tRelSof1", [&objetos](QWidget& w) {
        objetos = SaidasGravadas::Ler(static_cast<tRelSof1&>(w).Paginas().at(0));
        return int(mrOk);
      });
      f->bCon->click();
    });
    return objetos;
  }
  QTemporaryDir fotos_;
  QString pastaImagens_;
};

TEST_F(RelResProForm, StartingGoodsAsSizeGridAndReservationsPerOperation) {
  SaidaEmArquivo("RelResPro.ini");
  CompararComDourado(Relatorio("CAM"), QStringLiteral("production/planning/tests/dados/relrespro.txt"));
}

TEST_F(RelResProForm, NoOrderSaysSo) {
  SaidaEmArquivo("RelResPro.ini");
  const QByteArray texto = Relatorio("CCC");
  EXPECT_TRUE(texto.contains("Produto: CCC - Produto C\r\n====")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("\r\nNao existem informacoes que satisfacam a filtragem informada.")) << texto.toStdString();
}

TEST_F(RelResProForm, TheOperationFilterKeepsOnlyItsReservations) {
  SaidaEmArquivo("RelResPro.ini");
  const QByteArray texto = Rodar<TRelResPro>(kMenuRelResPro, [](TRelResPro& f) {
    f.eCodMer->SetText("CAM");
    f.eCodOpePro->SetText("6");
  }, [](TRelResPro& f) { f.bCon->click(); }).value(0);
  EXPECT_TRUE(texto.contains("\r\nCostura            CCC")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("\r\nCorte ")) << texto.toStdString();
}

// The photo of the transfer's reference is drawn at the left margin, 100
// pixels wide at most, and the headings go on below it; without the file
// nothing is drawn or left blank.
TEST_F(RelResProForm, ThePhotoWhenAskedAndPresent) {
  // 400 x 200 pixels: 500/400 = 1.25 falls to 0.25, 100 x 50.
  QImage foto(400, 200, QImage::Format_RGB32);
  foto.fill(Qt::red);
  ASSERT_TRUE(foto.save(fotos_.filePath("CAM_a.jpg")));
  const auto yDe = [](const QStringList& objetos, const QString& texto) {
    for (const QString& o : objetos)
      if (o.startsWith("texto ") && o.contains(texto)) return o.section(u' ', 2, 2).toInt();
    return -1;
  };
  const QStringList com = Previa(true);
  const QStringList imagens = com.filter(QRegularExpression("^imagem "));
  ASSERT_EQ(imagens.size(), 1) << com.join('\n').toStdString();
  const QStringList p = imagens[0].split(u' ');
  EXPECT_EQ(p[1], "0");
  EXPECT_EQ(p[3], "100");
  EXPECT_EQ(p[4], "50");
  EXPECT_GT(yDe(com, "Operação"), p[2].toInt() + 50) << com.join('\n').toStdString();
  const QStringList sem = Previa(false);
  EXPECT_TRUE(sem.filter(QRegularExpression("^imagem ")).isEmpty());
  EXPECT_LT(yDe(sem, "Operação"), yDe(com, "Operação"));
  ASSERT_TRUE(QFile::remove(fotos_.filePath("CAM_a.jpg")));
  EXPECT_EQ(yDe(Previa(true), "Operação"), yDe(sem, "Operação"));
}

}  // namespace
