// test-label: db
// The note's totals as the form keeps them: the net value typed through
// the value edits with the taxes of the summary, and the check of the
// stored gross value against the items each time a note is shown.
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class TotaisNota : public NotaCabecalhoTeste {
protected:
  QString ValoresGravados(int c) {
    return Texto(QStringLiteral("select coalesce(valbru, 0)::numeric(12,4) || '/' || coalesce(qua, 0)::numeric(12,4) "
                                "from notfis where c = %1")
                     .arg(c));
  }
};

TEST_F(TotaisNota, ValorLiquidoSomaOsImpostosDoResumo) {
  Nota(1, 10, "valbru = 100, valdes = 5, valliq = 95");
  Item(1, 1, "10", "10");
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 3)");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_TRUE(f->qImp->Active());
  f->nav->Edit();
  Digitar(*f, "eValFre", "10");
  EXPECT_EQ(f->p->FieldByName("ValLiq")->AsCurrency(), Decimal(102));
  // A tax the note adds, written meanwhile, counts at the next change; a
  // tax of another operation counts nothing.
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 2, 4), (1, 3, 50)");
  Digitar(*f, "eValSeg", "1");
  EXPECT_EQ(f->p->FieldByName("ValLiq")->AsCurrency(), Decimal(107));
  f->nav->Post();
  EXPECT_EQ(Texto("select valliq::numeric(12,2)::text from notfis"), "107.00");
}

TEST_F(TotaisNota, ValorLiquidoSemResumoNaoContaImpostos) {
  Nota(1, 10, "valdes = 5");
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_FALSE(f->qImp->Active());
  f->nav->Edit();
  Digitar(*f, "eValFre", "10");
  Digitar(*f, "eValOut", "2,5");
  Digitar(*f, "eValCom", "1");
  EXPECT_EQ(f->p->FieldByName("ValLiq")->AsCurrency(), Decimal::LerSimples(u"8.5").value());
  // The complement says what it holds.
  EXPECT_EQ(f->findChild<QWidget*>("eValCom")->toolTip(), "Valor dos acréscimos/debitos complementares");
  f->p->Cancel();
}

TEST_F(TotaisNota, SomarConfereOValorBrutoComOsItens) {
  struct Caso {
    const char* nome;
    const char* nota;                              // columns set on the note
    std::vector<std::pair<const char*, const char*>> itens;   // quantity, unit value
    bool corrige;
    const char* esperado;                          // gross/quantity stored afterwards
  };
  const std::vector<Caso> casos = {
      {"cada item arredondado", "valbru = 11, qua = 4", {{"3", "0.333"}, {"1", "10.00"}}, false, "11.0000/4.0000"},
      {"igual nos centavos", "valbru = 10.004, qua = 1", {{"1", "10"}}, false, "10.0040/1.0000"},
      {"um centavo a mais", "valbru = 10.01, qua = 1", {{"1", "10"}}, true, "10.0000/1.0000"},
      {"impressa", "valbru = 50, qua = 1, imp = 1", {{"1", "10"}}, false, "50.0000/1.0000"},
      {"complementar", "valbru = 50, qua = 1, fin = 2", {{"1", "10"}}, false, "50.0000/1.0000"},
      {"sem itens", "valbru = 5, qua = 2", {}, true, "0.0000/0.0000"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Exec("delete from impnf");
    Exec("delete from itenotfi");
    Exec("delete from notfis");
    Nota(1, 10, QString::fromUtf8(caso.nota));
    int cod = 0;
    for (const auto& [qua, valor] : caso.itens) Item(++cod, 1, QString::fromLatin1(qua), QString::fromLatin1(valor));
    if (caso.corrige) dialogos.EsperarMensagem("Valor da nota Incorreto||Avisar Programador", 1);
    auto f = Abrir<tCadNotFisNew>();
    EXPECT_EQ(ValoresGravados(1), QString::fromLatin1(caso.esperado));
    EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(f->qImp->Active(), !caso.itens.empty());
    if (caso.corrige) {
      EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro Grave");
    }
  }
}

TEST_F(TotaisNota, SomarRecusadoPelaGuardaMantemOsTotais) {
  // Being sent: the edit guard refuses once, the totals stay and the form
  // shows on.
  Nota(1, 10, "valbru = 99, qua = 1, sitnfe = 1");
  Item(1, 1, "1", "10");
  dialogos.EsperarMensagem("Não pode alterar", 1);
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_EQ(ValoresGravados(1), "99.0000/1.0000");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
}

TEST_F(TotaisNota, ResumoDeNotaComOitocentosItens) {
  Nota(1, 10, "valbru = 800, qua = 800");
  Exec("insert into itenotfi (cod, cnotfis, codnotfis, qua, valven, cfo) select 100000 + g, 1, 10, 1, 1, '5102' "
       "from generate_series(1, 800) g");
  Exec("insert into impnf (coditenotfis, codimp, bascal, valimp) select cod, 1, 1, 0.5 from itenotfi");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_TRUE(f->qImp->Active());
  ASSERT_EQ(f->qImp->RecordCount(), 1);
  EXPECT_EQ(f->qImp->FieldByName("imp")->AsString(), "ICMS");
  EXPECT_EQ(f->qImp->FieldByName("valimp")->AsCurrency(), Decimal(400));
  EXPECT_EQ(f->qImp->FieldByName("bascal")->AsCurrency(), Decimal(800));
}

}  // namespace
