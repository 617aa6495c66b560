// test-label: db
// "Comercial > Relatórios > Itens Cotação" and "Histórico dos itens da
// cotação" as a fresh installation grants them: the requisition items by
// their situation in the quotation, and per requisition the log dates of
// its first item sent to the suppliers.
#include <QCheckBox>
#include <set>

#include "foundation/geral/edit_find.h"
#include "purchasing/reports/rhisitecot.h"
#include "purchasing/reports/ritecot.h"
#include "purchasing/reports/tests/relatorio_compras_teste.h"

namespace {

// Requisition 1 (centre 1, 01/12) holds item 5, sent (ExdTet empty), 3
// units, and item 6, not yet sent, 2 units; requisition 2 (centre 2, 05/12)
// holds item 7, over the ceiling, 4 units; item 8, to be quoted again, 1
// unit; item 9, ordered, 6 units.  Centre 3 has no requisition.  The log
// has item 5 sent on 02/12, over the ceiling on 03/12 and ordered on
// 04/12, and item 6 sent earlier, on 01/12.
class RelIteCotTeste : public RelatorioComprasTeste {
protected:
  void SetUp() override {
    RelatorioComprasTeste::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelIteCot.ini"));
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelHisIteCot.ini"));
    Preparar(
        "insert into cencus (cod, cencus) values (1, 'Obra Centro'), (2, 'Loja Norte'), (3, 'Sem Requisicao');"
        "insert into cot (cod, dat, codcencus) values (1, '2026-12-01', 1), (2, '2026-12-05', 2);"
        "insert into itecot (cod, codcot, codmer, qua, envcot, exdtet, envreqcom) values "
        "(5, 1, 1, 3, 1, null, 0), (6, 1, 2, 2, 0, null, 0), (7, 2, 1, 4, 1, 1, 0), (8, 2, 2, 1, 1, 0, 0), "
        "(9, 2, 3, 6, 1, 1, 1);"
        "insert into log (codmov, ope, dat) values (6, 'Envio Forn', '2026-12-01'), (5, 'Envio Forn', '2026-12-02'), "
        "(5, 'Exedeu Tet', '2026-12-03'), (5, 'Gerou Orde', '2026-12-04'), (6, 'Gerou Orde', '2026-12-09'), "
        "(5, 'Gerou Orde', '2026-12-10')");
  }
  // The quantities of the item lines printed (column 118).
  static std::multiset<int> Quantidades(const QByteArray& texto) {
    std::multiset<int> q;
    for (const QByteArray& l : texto.split('\n'))
      if (l.size() > 118 && l.at(0) == ' ' && l.mid(6, 1) != " ") q.insert(l.mid(117).trimmed().toInt());
    return q;
  }
};

TEST_F(RelIteCotTeste, SituacoesComoCaixas) {
  const struct {
    const char* caso;
    SituacoesIteCot marcadas;
    std::multiset<int> itens;
  } casos[] = {
      {"nenhuma: todas", {false, false, false, false, false}, {3, 2, 4, 1, 6}},
      {"todas as cinco", {true, true, true, true, true}, {3, 2, 4, 1, 6}},
      {"apenas requisição e ordem efetivada", {true, false, false, true, false}, {2, 6}},
      {"enviados: teto vazio", {false, true, false, false, false}, {3}},
      {"refazer: teto 0", {false, false, false, false, true}, {1}},
      {"excederam teto, sem ordem", {false, false, true, false, false}, {4}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QByteArray texto = Consultar<TRelIteCot>(QStringLiteral("Itens Cotação"), [&c](TRelIteCot& f) {
      QCheckBox* caixas[] = {f.cbApeReq, f.cbEnvFor, f.cbExdTet, f.cbOrdEfe, f.cbRefCot};
      for (int i = 0; i < QuantasSituacoesIteCot; ++i) caixas[i]->setChecked(c.marcadas[i]);
    });
    EXPECT_EQ(Quantidades(texto), c.itens);
  }
}

TEST_F(RelIteCotTeste, ItensComFiltrosESituacaoNoCabecalho) {
  CompararComDourado(Consultar<TRelIteCot>(QStringLiteral("Itens Cotação"),
                                           [](TRelIteCot& f) {
                                             EXPECT_EQ(f.windowTitle(), "Relatório de Itens de Requisição");
                                             f.eDatEmi->DatIni()->setText("01/12/2026");
                                             f.eDatEmi->DatFin()->setText("31/12/2026");
                                             f.cbApeReq->setChecked(true);
                                             f.cbOrdEfe->setChecked(true);
                                           }),
                     Dourado("relitecot_situacao.txt"));
}

TEST_F(RelIteCotTeste, SemItensSoOCabecalho) {
  const QByteArray texto = Consultar<TRelIteCot>(QStringLiteral("Itens Cotação"), [](TRelIteCot& f) {
    f.eCodCenCus->EditCodigo()->setText("3");
  });
  EXPECT_TRUE(texto.contains("Centro de Custo.: 3"));
  EXPECT_FALSE(texto.contains("Total Geral"));
  EXPECT_TRUE(Quantidades(texto).empty());
}

// Requisition 1 shows item 5's dates (the first item met that was sent,
// though item 6 went earlier); requisition 2, nothing sent, only its code,
// centre and date; centre 3 is not listed.
TEST_F(RelIteCotTeste, HistoricoPrimeiroItemEnviado) {
  const QByteArray texto = Consultar<TRelHisIteCot>(QStringLiteral("Histórico dos itens da cotação"), [](TRelHisIteCot& f) {
    EXPECT_EQ(f.windowTitle(), "Relatório de Histórico dos Itens de Requisição");
  });
  CompararComDourado(texto, Dourado("relhisitecot.txt"));
  EXPECT_FALSE(texto.contains("Sem Requisicao"));
}

TEST_F(RelIteCotTeste, HistoricoPorCentroDeCusto) {
  const QByteArray texto = Consultar<TRelHisIteCot>(QStringLiteral("Histórico dos itens da cotação"), [](TRelHisIteCot& f) {
    f.eCodCenCus->EditCodigo()->setText("2,3");
  });
  EXPECT_TRUE(texto.contains("    2 Loja Norte"));
  EXPECT_FALSE(texto.contains("Obra Centro"));
}

// A fresh installation grants the three reports; a user without the right
// is told so and no window opens.
TEST_F(RelIteCotTeste, DireitoDeCadaRelatorio) {
  const struct {
    const char* chave;
    const char* legenda;
  } relatorios[] = {
      {"relitecot", "Itens Cotação"},
      {"relhisitecot", "Histórico dos itens da cotação"},
      {"relneccom", "Necessidade de Compras"},
  };
  for (const auto& r : relatorios) {
    SCOPED_TRACE(r.legenda);
    EXPECT_TRUE(AbriuRelatorioComercial(QString::fromUtf8(r.legenda)));
    conexao->ExecSQL(QStringLiteral("update cadastro set valdef = 0 where lower(cad) = '%1'").arg(QLatin1String(r.chave)));
    LiberarConsultasPermissao();
    dialogos.EsperarMensagem("não tem permissão", 1);
    EXPECT_FALSE(AbriuRelatorioComercial(QString::fromUtf8(r.legenda)));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

}  // namespace
