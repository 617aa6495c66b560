// test-label: gui
// The quote's printout from "Imprimir > Orçamento": a fixture layout of the
// older name (\ini\Orc.ini, moved into place) in text mode whose labels
// print every named value, compared with the expected pages; without
// instalments, with the header's observation; a section opened by a row of
// value 0 when \Novo.txt exists; the e-mail of the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/tests/form_orcamento_teste.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class ImpressaoOrcamento : public FormOrcamento {
protected:
  void SetUp() override {
    FormOrcamento::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    ExecutarVariosPedido(*conexao,
        "insert into secmer (cod, secmer, tip) values (1, 'CAMISAS', 0), (2, 'BERMUDAS', 0);"
        "insert into marca (cod, mar) values (1, 'MARCA X');"
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'P', codpad = '01', codsecmer = 1, codmar = 1 "
        "where cod = 1;"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'M', codpad = '01', codsecmer = 1, codmar = 1 "
        "where cod = 2;"
        "update mercador set codbar = 'BER', mer = 'Bermuda', codsecmer = 2 where cod = 3;"
        "insert into mercador (cod, codbar, mer, uni, codsecmer) values (4, 'BERX', 'Bermuda longa', 'UN', 2);"
        "insert into iteorc (cod, codorc, codmer, qua, val, obs) values (1, 5, 1, 2, 10, null), "
        "(2, 5, 2, 3, 10, null), (3, 5, 3, 1, 0, E'Linha praia'), (4, 5, 4, 1, 40, E'bainha curta\\r\\nsem bolso');"
        "update orc set valpro = 90, obs = 'Validade de 10 dias. Entrega combinada com o vendedor, frete por conta "
        "do cliente.' where cod = 5");
    QFile f(pasta.Arquivo("ini/Orc.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LayoutPedidoTeste({{"pIniRel", {"Ven001", "ValPar001", "DesConPag"}},
                               {"pCabPag", {"Tamanhos"}},
                               {"pCabNiv1", {"secmer", "des"}},
                               {"pNiv1", {"codBar", "Mer", "QuaVen", "ValVen", "ValTot", "tamanhos", "mar"}},
                               {"pNiv2", {"Des"}},
                               {"pRodNiv1", {"SomValSecMer"}},
                               {"pNiv3", {"obs"}},
                               {"pFinRel", {"totqua", "ValTot"}}}));
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    FormOrcamento::TearDown();
  }
  // "Imprimir > Orçamento" on the quote; the text written.
  QByteArray Imprimir() {
    QByteArray texto;
    AbrirPeloMenu([&](tcadOrc& f) {
      dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      f.Pedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  SaidasGravadas gravadas;
};

// Every row prints (the zero-valued one too), the brand, the observation of
// the quote in lines of 70, and the old layout moved to its new name.
TEST_F(ImpressaoOrcamento, SemParcelasPagamentoAVista) {
  const QByteArray texto = Imprimir();
  EXPECT_TRUE(texto.contains("Pgto a vista")) << texto.toStdString();
  EXPECT_TRUE(QFile::exists(ResolverCaminho("\\ini\\ImpOrc.ini")));
  EXPECT_FALSE(QFile::exists(ResolverCaminho("\\ini\\Orc.ini")));
  CompararComDourado(texto, "sales/documents/tests/dados/orcamento_a_vista.txt");
}

// A section whose first row has value 0 prints that row's observation as
// its heading, and no item line for it, when \Novo.txt exists.
TEST_F(ImpressaoOrcamento, SecaoAbertaPorLinhaZeradaComNovoTxt) {
  TIni("\\ini\\config.ini").WriteString("Geral", "ImpPedSaiOrdSecMer", "1");
  QFile novo(pasta.Arquivo("Novo.txt"));
  ASSERT_TRUE(novo.open(QIODevice::WriteOnly));
  novo.close();
  const QByteArray texto = Imprimir();
  EXPECT_TRUE(texto.contains("Linha praia"));
  CompararComDourado(texto, "sales/documents/tests/dados/orcamento_secao_novo.txt");
}

// With a batch key each batch of a reference is a row of its own, headed
// by its batch, and the batch's words leave the description; the order key
// also sorts the rows by batch, the grouping key keeps the grid's order.
TEST_F(ImpressaoOrcamento, LotesAbremGruposComSeusTotais) {
  struct Caso {
    const char* chave;
    const char* dourado;
  };
  const Caso casos[] = {{"ImpPedSaiOrdLot", "sales/documents/tests/dados/orcamento_lotes_ordenados.txt"},
                        {"ImpPedSaiAgrLot", "sales/documents/tests/dados/orcamento_lotes_agrupados.txt"}};
  ExecutarVariosPedido(*conexao, "update iteorc set numlot = case cod when 1 then 'L2' when 2 then 'L1' "
                                 "when 4 then 'L1' end");
  for (const Caso& c : casos) {
    {
      TIni config("\\ini\\config.ini");
      config.WriteString("Geral", "ImpPedSaiOrdLot", "0");
      config.WriteString("Geral", "ImpPedSaiAgrLot", "0");
      config.WriteString("Geral", c.chave, "1");
    }
    const QByteArray texto = Imprimir();
    EXPECT_FALSE(texto.contains("Lote")) << c.chave;
    CompararComDourado(texto, c.dourado);
  }
}

// The engine's e-mail goes to the customer, answered to the seller, with the
// subject "Orçamento".
TEST_F(ImpressaoOrcamento, EmailDoOrcamento) {
  ExecutarVariosPedido(*conexao,
      "update cliente set email = 'cliente@exemplo.com' where cod = 1;"
      "update vendedor set email = 'rui@exemplo.com' where cod = 1");
  AbrirPeloMenu([&](tcadOrc& f) {
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      auto& r = static_cast<tRelSof1&>(w);
      EXPECT_EQ(r.vAssEma, "Orçamento");
      EXPECT_EQ(r.vEma, "cliente@exemplo.com");
      EXPECT_EQ(r.vEmaRes, "rui@exemplo.com");
      return int(mrOk);
    });
    f.ConfigurarImpressao1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
}

}  // namespace
