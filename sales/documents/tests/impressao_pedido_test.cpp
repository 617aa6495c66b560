// test-label: gui
// The order's printout from "Imprimir > Pedido": a fixture layout in text
// mode whose labels print every named value, compared with the expected
// pages; with and without instalments, grouped by section, and the
// delivered lines left out without ImpRefQuaZer.  The socks' unit value
// 1,5750 shows 1,58; their line total is 6 x 1,5750 = 9,45, what the order
// charges, not 6 x 1,58.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "sales/documents/cadped.h"
#include "sales/documents/tests/form_pedido_teste.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class ImpressaoPedido : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    ExecutarVariosPedido(*conexao,
        "insert into secmer (cod, secmer, tip) values (1, 'CAMISAS', 0), (2, 'BERMUDAS', 0);"
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'P', codpad = '01', codsecmer = 1 where cod = 1;"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'M', codpad = '01', codsecmer = 1 where cod = 2;"
        "update mercador set codbar = 'BER', mer = 'Bermuda', codsecmer = 2 where cod = 3;"
        "insert into mercador (cod, codbar, mer, uni, codsecmer) values (4, 'MEI', 'Meia', 'PR', 1);"
        "insert into iteped (cod, codped, codmer, quaped, quaent, val, obs) values (1, 4, 1, 2, 0, 10, null), "
        "(2, 4, 2, 3, 0, 10, null), (3, 4, 3, 1, 1, 40, E'bainha curta\\r\\nsem bolso'), (4, 4, 4, 6, 0, 1.575, null);"
        "update ped set valbru = 59.45 where cod = 4");
    QFile f(pasta.Arquivo("ini/ImpPed.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LayoutPedidoTeste({{"pIniRel", {"Ven001", "ValPar001", "Ven002", "ValPar002", "DesConPag", "totqua", "valliq"}},
                               {"pCabPag", {"Tamanhos"}},
                               {"pCabNiv1", {"secmer"}},
                               {"pNiv1", {"codBar", "Mer", "QuaPed", "QuaVen", "ValTot", "tamanhos", "SecMer"}},
                               {"pNiv2", {"Des"}},
                               {"pRodNiv1", {"SomValSecMer"}}}));
  }
  // "Imprimir > Pedido" on the order; the text written.
  QByteArray Imprimir() {
    QByteArray texto;
    AbrirPeloMenu([&](tcadPed& f) {
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      f.Pedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_TRUE(f.Timer1->isActive());
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  SaidasGravadas gravadas;
};

TEST_F(ImpressaoPedido, SemParcelasPagamentoAVista) {
  const QByteArray texto = Imprimir();
  // Text output is written without accents.
  EXPECT_TRUE(texto.contains("Pgto a vista")) << texto.toStdString();
  CompararComDourado(texto, "sales/documents/tests/dados/pedido_a_vista.txt");
}

TEST_F(ImpressaoPedido, ParcelasSecoesEObservacao) {
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiOrdSecMer", "1");
  ExecutarVariosPedido(*conexao,
      "insert into parped (codped, tip, dat, val) values (4, 'P', '2026-04-10', 30), (4, 'P', '2026-05-10', 20), "
      "(4, 'V', '2026-06-10', 99)");
  const QByteArray texto = Imprimir();
  EXPECT_FALSE(texto.contains("Pgto a vista"));
  EXPECT_FALSE(texto.contains("99"));
  CompararComDourado(texto, "sales/documents/tests/dados/pedido_parcelas_secoes.txt");
}

TEST_F(ImpressaoPedido, SemImpRefQuaZerPulaLinhaEntregue) {
  MudarDireito("CadPed.ImpRefQuaZer", 0);
  const QByteArray texto = Imprimir();
  EXPECT_FALSE(texto.contains("Bermuda")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Camisa"));
}

}  // namespace
