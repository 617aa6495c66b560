// test-label: unit
// The cash book's sums over one day's plain rows and the classes of the
// day's sales: what counts as cash in and out, cheques at sight and
// pre-dated, card sums per operator, the rows skipped, the opening balance
// carried into the cash that must be in the box.
#include <gtest/gtest.h>

#include <vector>

#include "finance/treasury/livro/livro_caixa.h"
#include "foundation/db/tests/qstring_gtest.h"

namespace {

Decimal ValorLivro(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }
const QDate kDiaLivro(2026, 3, 9);

DinheiroLivro DinheiroLivroTeste(int cod, int codBan, const char* valor, const QDate& bomPara = kDiaLivro, const char* obs = "") {
  return {cod, codBan, bomPara, ValorLivro(valor), QString::fromUtf8(obs)};
}

TEST(LivroCaixa, SomasDoDia) {
  struct Caso {
    const char* nome;
    DiaLivroCaixa dia;
    const char* entDin;
    const char* saiDin;
    const char* valDinCai;
  };
  const std::vector<Caso> casos = {
      {"metade dinheiro, metade cartão numa parcela",
       {{DinheiroLivroTeste(1, 1003, "50"), DinheiroLivroTeste(2, 901, "50")}, {}, {}, {}, ValorLivro("0")}, "50", "0", "50"},
      {"troca de cheque devolvido fica de fora",
       {{DinheiroLivroTeste(1, 1003, "30", kDiaLivro, "Diferença de troca de cheque devolvido")}, {}, {}, {}, ValorLivro("0")}, "0", "0", "0"},
      {"linha repetida pelas junções conta uma vez", {{DinheiroLivroTeste(1, 1003, "20"), DinheiroLivroTeste(1, 1003, "20")}, {}, {}, {}, ValorLivro("0")},
       "20", "0", "20"},
      {"recebimento e pagamento pela conta", {{}, {ValorLivro("70")}, {ValorLivro("25")}, {}, ValorLivro("10")}, "70", "25", "55"},
      {"tipo 14 já contado no dinheiro", {{}, {}, {}, {{14, ValorLivro("80"), false}}, ValorLivro("0")}, "0", "0", "0"},
      {"troco vinculado conta uma vez", {{}, {}, {}, {{7, ValorLivro("-5"), true}}, ValorLivro("100")}, "0", "5", "95"},
      {"outros lançamentos pelo sinal", {{}, {}, {}, {{6, ValorLivro("-40"), false}, {9, ValorLivro("0"), false}, {20, ValorLivro("15"), false}}, ValorLivro("0")},
       "15", "40", "-25"},
      {"dia sem movimento", {{}, {}, {}, {}, ValorLivro("321.5")}, "0", "0", "321.5"},
  };
  for (const Caso& c : casos) {
    const SomasLivroCaixa s = SomarLivroCaixa(c.dia, kDiaLivro);
    EXPECT_EQ(s.SomaEntDin, ValorLivro(c.entDin)) << c.nome;
    EXPECT_EQ(s.SomaSaiDin, ValorLivro(c.saiDin)) << c.nome;
    EXPECT_EQ(s.ValDinCai, ValorLivro(c.valDinCai)) << c.nome;
    EXPECT_EQ(s.SaldoAnt, c.dia.saldoAnterior) << c.nome;
  }
}

// Cheques go to the cheques in hand, never to the cash; cards to their
// operator.
TEST(LivroCaixa, ChequesECartoes) {
  const DiaLivroCaixa dia{{DinheiroLivroTeste(1, 1, "10"), DinheiroLivroTeste(2, 237, "15", kDiaLivro.addDays(1)), DinheiroLivroTeste(3, 999, "7"),
                           DinheiroLivroTeste(4, 901, "100"), DinheiroLivroTeste(5, 998, "40"), DinheiroLivroTeste(6, 1000, "3")},
                          {},
                          {},
                          {},
                          ValorLivro("0")};
  const SomasLivroCaixa s = SomarLivroCaixa(dia, kDiaLivro);
  EXPECT_EQ(s.chequesVista, ValorLivro("20"));   // bank 1, 999 and 1000 are cheques
  EXPECT_EQ(s.chequesPredata, ValorLivro("15"));
  EXPECT_EQ(s.totalCartao, ValorLivro("140"));
  EXPECT_EQ(s.cartoes.at(901), ValorLivro("100"));
  EXPECT_EQ(s.SomaEntDin, Decimal());
  EXPECT_EQ(s.listados, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TaxaCartaoLivro(ValorLivro("33.30"), ValorLivro("2.5")), ValorLivro("0.83"));   // 0.8325
}

TEST(LivroCaixa, TipoImpressoTemNoveCaracteres) {
  EXPECT_EQ(TipoDinheiroLivro(ClassificarDinheiroLivro(341, kDiaLivro, kDiaLivro)), QStringLiteral("CheVista "));
  EXPECT_EQ(TipoDinheiroLivro(ClassificarDinheiroLivro(341, kDiaLivro.addDays(1), kDiaLivro)), QStringLiteral("Prédata  "));
  EXPECT_EQ(TipoDinheiroLivro(ClassificarDinheiroLivro(1002, kDiaLivro, kDiaLivro)), QStringLiteral("Dinheiro "));
  EXPECT_EQ(TipoDinheiroLivro(ClassificarDinheiroLivro(950, kDiaLivro, kDiaLivro)), QStringLiteral("Cartão   "));
  for (auto f : {FormaLivroCaixa::Cartao, FormaLivroCaixa::Dinheiro, FormaLivroCaixa::CheVista, FormaLivroCaixa::Predata})
    EXPECT_EQ(TipoDinheiroLivro(f).size(), 9);
}

TEST(LivroCaixa, ClassesDasVendas) {
  const QDate venda = kDiaLivro;
  struct Caso {
    const char* nome;
    bool temReceber;
    std::vector<ParcelaVendaLivro> parcelas;
    ClasseVendaLivro classe;
  };
  const std::vector<Caso> casos = {
      {"sem receber", false, {}, ClasseVendaLivro::SemFinanceiro},
      {"primeira em aberto, depois paga", true, {{false, {}, {}}, {true, venda, {}}}, ClasseVendaLivro::Carteira},
      {"paga em outro dia", true, {{true, venda.addDays(1), {}}}, ClasseVendaLivro::Prazo},
      {"no dia com cheque para depois", true, {{true, venda, {venda, venda.addDays(30)}}}, ClasseVendaLivro::Prazo},
      {"tudo no dia", true, {{true, venda, {venda}}, {true, venda, {}}}, ClasseVendaLivro::Vista},
      {"paga no dia e a seguinte em aberto", true, {{true, venda, {}}, {false, {}, {}}}, ClasseVendaLivro::Carteira},
  };
  for (const Caso& c : casos) EXPECT_EQ(ClassificarVendaLivro(venda, c.temReceber, c.parcelas), c.classe) << c.nome;
  EXPECT_EQ(MarcaVendaLivro(true, kDiaLivro, kDiaLivro), QStringLiteral("V"));
  EXPECT_EQ(MarcaVendaLivro(true, kDiaLivro.addDays(-3), kDiaLivro), QStringLiteral("P"));
  EXPECT_EQ(MarcaVendaLivro(false, {}, kDiaLivro), QStringLiteral("R"));
}

// The day's exchanges: the returned cheques show only; of the rows that
// replaced them each counts once, cheques by their good-for date, cash
// only when paid into this account.
TEST(LivroCaixa, TrocasDeCheques) {
  auto troca = [](bool devolvido, int cod, int codBan, const char* valor, const QDate& bomPara = kDiaLivro) {
    TrocaChequeLivro t;
    t.devolvido = devolvido, t.codChRec = cod, t.codBan = codBan, t.valor = ValorLivro(valor), t.bomPara = bomPara;
    return t;
  };
  const std::vector<TrocaChequeLivro> lidas = {
      troca(true, 1, 341, "120"),           troca(false, 2, 237, "60"),
      troca(false, 3, 237, "40", kDiaLivro.addDays(1)),   // same bank as the previous one
      troca(false, 4, 341, "5", kDiaLivro.addDays(-2)),   // good for an earlier day: at sight
      troca(false, 5, 1007, "20"),          troca(false, 6, 1008, "9"),   // cash into another account
      troca(false, 7, 901, "11"),           troca(true, 8, 341, "30"),
      troca(false, 2, 237, "60"),           // the same row again under the second returned cheque
  };
  const TrocasDoDiaLivro t = ListarTrocasLivro(lidas, 7, kDiaLivro);
  std::vector<int> listadas;
  for (const TrocaChequeLivro& l : t.linhas) listadas.push_back(l.codChRec);
  EXPECT_EQ(listadas, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(t.chequesVista, ValorLivro("65"));
  EXPECT_EQ(t.chequesPredata, ValorLivro("40"));
  EXPECT_EQ(t.dinheiro, ValorLivro("20"));
}
}  // namespace
