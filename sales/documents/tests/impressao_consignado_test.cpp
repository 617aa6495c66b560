// test-label: db
// The settlement's printout on a fixture layout in text mode whose labels
// print every named value: products by size, the quantities of the party
// per unit (three units: Uni001, Uni003, Uni005) and the screen's totals;
// money of four places printed rounded as a decimal.
#include <gtest/gtest.h>

#include <QFile>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_consignado.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/tests/consignado_teste.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// One line per named value: "band.name:" then its value.
QByteArray LayoutAcertoTeste(const std::vector<std::pair<QString, QStringList>>& bandas) {
  return LayoutPedidoTeste(bandas, QStringLiteral("acerto.txt"));
}

class ImpressaoAcertoBanco : public ConsignadoBanco {
protected:
  PastaTeste pasta;
  SaidasGravadas gravadas;
};

TEST_F(ImpressaoAcertoBanco, TresUnidadesNoRodape) {
  conexao->ExecSQL(QStringLiteral("insert into mercador (cod, codbar, mer, uni, codtam) values "
                                  "(4, 'MEI', 'Meia', 'PR', 'U'), (5, 'LIN', 'Linha', 'MT', 'U')"));
  conexao->ExecSQL(QStringLiteral("update mercador set uni = 'PC' where cod in (1, 2)"));
  // The socks' unit value 1,5750 prints 1,58: rounded as a decimal, never
  // through a binary double (1,57); their line total is 6 x 1,5750 = 9,45,
  // what the sale charges, not 6 x 1,58.
  Movimento("S", QStringLiteral("1:4@10 2:3@10 3:2@25 4:6@1.575 5:10@0.5"));
  Movimento("E", QStringLiteral("2:1@10 5:10@0.5"));
  QFile f(pasta.Arquivo("ini/ImpMovVenCon.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(LayoutAcertoTeste({{"pCabPag", {"Tamanhos", "CodCli"}},
                             {"pNiv1", {"codBar", "Mer", "QuaVen", "ValVen", "ValTot", "CodPad", "tamanhos"}},
                             {"pFinRel", {"Uni001", "TotUni001", "Uni003", "TotUni003", "Uni005", "TotUni005", "TotQua",
                                          "ValLiq", "QuaRet", "QuaDev", "PorEfi", "ValEfi"}}}));
  f.close();
  MotorConsignado m;
  m.eCodCli = QStringLiteral("1");
  m.ConsultarPedidos();
  m.ConsultarItens();
  QTableWidget sg1, sg2;
  tRelSof1 relatorio;
  relatorio.Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpMovVenCon.ini");
  relatorio.Carregar();
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  const DadosImpressaoConsignado dados{&m, QStringLiteral("Um"), &sg1, &sg2, false};
  MontarGradesImpressaoConsignado(dados);
  ImprimirAcertoConsignado(relatorio, dados, false);
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  // The returned line left nothing of product 5: it prints no row.
  EXPECT_FALSE(texto.contains("Linha")) << texto.toStdString();
  CompararComDourado(texto, "sales/documents/tests/dados/acerto_consignado.txt");
}

}  // namespace
