// test-label: db
// The customer labels, as a caller opens them: 4 x 4 labels on a sheet, the
// 17th customer on the second sheet at the first place, the millimetre
// steps, a field without its "v" key left out and a field added to the
// layout printed; a customer unmarked in the grid neither printed nor
// exported.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "masterdata/parties/releticli.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "testsupport/saida_gravada.h"

namespace {

class EtiquetasTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    QFile layout(pasta->Arquivo("ini/EtiCli.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
    layout.write("[Cliente]\r\ngDisHor=505\r\ngDisVer=405\r\ngNumEtiLin=4\r\ngNumLinFol=4\r\ngMarEsq=2\r\ngMarSup=2\r\n"
                 "cCod=1\r\nlCod=1\r\ntCod=5\r\nvCod=1\r\ncRaz=16\r\nlRaz=1\r\ntRaz=5\r\nvRaz=1\r\n"
                 "cFan=16\r\nlFan=5\r\ntFan=5\r\n"
                 "cfon=16\r\nlfon=10\r\ntfon=5\r\nvfon=1\r\n");
    layout.close();
    for (int i = 1; i <= 18; ++i)
      conexao->ExecSQL("insert into cliente (cod, raz, fan, fon) values ($1, $2, $3, $4)",
                       {i, QString("Cliente %1").arg(i, 2, 10, QChar('0')), QString("Fantasia %1").arg(i),
                        QString("84 3000-%1").arg(i, 4, 10, QChar('0'))});
  }
  // The x and y of the text drawn on the page, or (-1, -1).
  static QPoint Onde(const QStringList& pagina, const QString& texto) {
    static const QRegularExpression linha("^texto (\\d+) (\\d+) \"(.*)\"");
    for (const QString& l : pagina) {
      const auto m = linha.match(l);
      if (m.hasMatch() && m.captured(3) == texto) return {m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return {-1, -1};
  }

  SaidasGravadas gravadas;
};

TEST_F(EtiquetasTeste, FolhasPosicoesECamposDoLayout) {
  tRelEtiCli f;
  f.q->SQL.replaceInStrings("/*w*/", "where cliente.cod <> 18");
  dialogos.EsperarModal("relEtiCli", [](QWidget& w) {
    auto& e = static_cast<tRelEtiCli&>(w);
    EXPECT_EQ(e.grClientes->rowCount(), 17);
    e.bImprimir->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("", [](QWidget&) { return 1; });   // the print dialog
  f.ShowModal();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  ASSERT_EQ(t.paginas.size(), 2u);
  const double px = 600 / 25.4;
  auto emPx = [px](double mm) { return int(std::lround(mm * px)); };
  EXPECT_EQ(Onde(t.paginas[0], "Cliente 01"), QPoint(emPx(16 + 2), emPx(1 + 2)));
  EXPECT_EQ(Onde(t.paginas[0], "Cliente 02"), QPoint(emPx(16 + 50 + 2), emPx(1 + 2)));       // 505: 50 mm
  EXPECT_EQ(Onde(t.paginas[0], "Cliente 05"), QPoint(emPx(16 + 2), emPx(40.5 + 1 + 2)));     // 405: 40.5 mm
  EXPECT_EQ(Onde(t.paginas[0], "1"), QPoint(emPx(1 + 2), emPx(1 + 2)));
  EXPECT_EQ(Onde(t.paginas[0], "84 3000-0001"), QPoint(emPx(16 + 2), emPx(10 + 2)));
  EXPECT_EQ(Onde(t.paginas[0], "Fantasia 1"), QPoint(-1, -1));   // no "v" key
  EXPECT_EQ(Onde(t.paginas[1], "Cliente 17"), QPoint(emPx(16 + 2), emPx(1 + 2)));
}

TEST_F(EtiquetasTeste, DesmarcadoNaoImprimeNemExporta) {
  tRelEtiCli f;
  f.q->SQL.replaceInStrings("/*w*/", "where cliente.cod in (1, 2, 3)");
  const QString nome = pasta->Arquivo("clientes.txt");
  dialogos.EsperarModal("relEtiCli", [](QWidget& w) {
    auto& e = static_cast<tRelEtiCli&>(w);
    e.grClientes->setCurrentCell(1, 1);
    e.InverterMarca(1);
    EXPECT_FALSE(e.Marcado(1));
    e.bImprimir->click();
    e.bExportar->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("", [](QWidget&) { return 1; });
  dialogos.EsperarArquivo("", {nome});
  dialogos.EsperarMensagem("O arquivo " + nome + ".txt foi salvo", 1);
  f.ShowModal();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  EXPECT_EQ(Onde(gravadas.Trabalhos()[0].paginas[0], "Cliente 02"), QPoint(-1, -1));
  EXPECT_NE(Onde(gravadas.Trabalhos()[0].paginas[0], "Cliente 03"), QPoint(-1, -1));
  QFile exportado(nome + ".txt");
  ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(exportado.readAll()),
            "Sel\tcod\tRaz\tFan\tRua\tBai\tCid\tCep\temail\t\r\n"
            "True\t1\tCliente 01\tFantasia 1\t\t\t\t\t\t\r\n"
            "True\t3\tCliente 03\tFantasia 3\t\t\t\t\t\t\r\n");
}

}  // namespace
