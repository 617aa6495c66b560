// test-label: db
// The quotation grid built from requisition items on the shipped schema:
// merging by material name, the quantity to quote against the stock, the
// choice lists, the suppliers the purchase history proposes and their
// prices; then the lowest totals, the proposed winner and the supplier
// commands on the grid in memory.
#include <gtest/gtest.h>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "purchasing/quotation/cotacao.h"

#include <memory>

namespace {

const QDate kHoje(2026, 6, 30);

class CotacaoTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    c_ = std::make_unique<Cotacao>(nullptr);
    c = c_.get();
    Preparar("insert into cencus (cod, cencus) values (1, 'Obra Norte');"
             "insert into secmer (cod, secmer, tip) values (1, 'Hidráulica', 1), (2, 'Elétrica', 1);"
             "insert into cot (cod, dat, codcencus, envreq) values (10, '2026-06-01', 1, 0), (11, '2026-06-02', 1, 0)");
  }
  void Produto(int cod, const QString& nome, int secao, const QString& estoque) {
    Preparar(QStringLiteral("insert into mercador (cod, codbar, mer, uni, codsecmer) values (%1, 'R%1', '%2', 'UN', %3)")
                 .arg(cod).arg(nome).arg(secao));
    if (!estoque.isEmpty())
      Preparar(QStringLiteral("insert into iteest (codest, codmer, estest, estatu) values (3, %1, %2, %2)").arg(cod).arg(estoque));
  }
  void Item(int cod, int codCot, int codMer, const QString& qua, const QString& val = "0") {
    Preparar(QStringLiteral("insert into itecot (cod, codcot, codmer, qua, val, envcot, envreqcom) values (%1, %2, %3, %4, %5, 0, 0)")
                 .arg(cod).arg(codCot).arg(codMer).arg(qua, val));
  }
  // A purchase of product codMer from supplier codFor on a date at a price.
  void Compra(int codPed, int codFor, const QString& dat, int codMer, const QString& val) {
    Preparar(QStringLiteral("insert into pedent (cod, codfor, dat) values (%1, %2, '%3') on conflict do nothing;"
                            "insert into itepeden (codped, codmer, qua, val) values (%1, %4, 1, %5)")
                 .arg(codPed).arg(codFor).arg(dat).arg(codMer).arg(val));
  }
  void Fornecedor(int cod, const QString& fan, int codCid = 0) {
    Preparar(QStringLiteral("insert into forneced (cod, fan, codcid) values (%1, '%2', %3)")
                 .arg(cod).arg(fan, codCid ? QString::number(codCid) : QStringLiteral("null")));
  }
  bool Montar(const EscolhaCotacao& e = {}) {
    QString erro;
    const bool ok = c->Montar(e, 3, kHoje, erro);
    EXPECT_TRUE(ok) << erro.toStdString();
    return ok;
  }
  // "Mat:qua/QuaCot" of every grid row, in grid order.
  QString Grade() {
    QStringList linhas;
    for (c->tCot->First(); !c->tCot->Eof(); c->tCot->Next()) {
      const TField* quaCot = c->tCot->FieldByName("QuaCot");
      linhas << c->tCot->FieldByName("Mat")->AsString() + ":" + c->tCot->FieldByName("qua")->AsCurrency().TextoSimples() +
                    "/" + (quaCot->IsNull() ? QStringLiteral("-") : quaCot->AsCurrency().TextoSimples());
    }
    return linhas.join(' ');
  }
  // "slot:name" of the supplier list.
  QString Fornecedores() {
    QStringList l;
    for (c->tFor->First(); !c->tFor->Eof(); c->tFor->Next())
      l << c->tFor->FieldByName("Cod")->AsString() + ":" + c->tFor->FieldByName("For")->AsString();
    return l.join(' ');
  }
  QString Precos(const QString& mat, int ate = kSlotsCotacao) {
    EXPECT_TRUE(c->tCot->Locate("Mat", mat));
    QStringList l;
    for (int n = 1; n <= ate; ++n) {
      const TField* f = c->tCot->FieldByName("ValUni" + QString::number(n));
      l << (f->IsNull() ? QStringLiteral("-") : f->AsCurrency().TextoSimples());
    }
    return l.join(' ');
  }

  void TearDown() override {
    if (c_) {
      delete c_->tCot;
      delete c_->tFor;
    }
    c_.reset();
    BancoVendas::TearDown();
  }

  std::unique_ptr<Cotacao> c_;
  Cotacao* c = nullptr;
};

TEST_F(CotacaoTeste, MateriaisDeMesmoNomeViramUmaLinhaComOsCodigosDoPrimeiro) {
  Produto(1, "Cano PVC", 1, "0");
  Produto(2, "CANO pvc", 1, "0");
  Item(100, 10, 1, "3");
  Item(101, 11, 2, "4");
  ASSERT_TRUE(Montar());
  ASSERT_EQ(c->tCot->RecordCount(), 1);
  c->tCot->First();
  EXPECT_EQ(c->tCot->FieldByName("qua")->AsCurrency(), Decimal(7));
  EXPECT_EQ(c->tCot->FieldByName("QuaCot")->AsCurrency(), Decimal(3));   // computed for the first only
  EXPECT_EQ(c->tCot->FieldByName("Cod")->AsInteger(), 10);
  EXPECT_EQ(c->tCot->FieldByName("CodIteCot")->AsInteger(), 100);
  EXPECT_EQ(c->tCot->FieldByName("CodMer")->AsInteger(), 1);
  EXPECT_TRUE(c->tCot->FieldByName("Sel")->AsBoolean());
}

TEST_F(CotacaoTeste, QuantidadeACotarContraOEstoque) {
  const struct {
    const char* estoque;
    const char* esperado;   // "qua/QuaCot"
  } casos[] = {{"10", "5/-"}, {"5", "5/-"}, {"2", "5/3"}, {"0", "5/5"}, {"-4", "5/5"}};
  int cod = 1;
  QStringList esperado;
  for (const auto& caso : casos) {
    const QString nome = QStringLiteral("Item %1").arg(cod);
    Produto(cod, nome, 1, caso.estoque);
    Item(100 + cod, 10, cod, "5");
    esperado << nome + ":" + caso.esperado;
    ++cod;
  }
  Produto(9, "Sem estoque aqui", 1, "");
  Preparar("insert into iteest (codest, codmer, estest, estatu) values (4, 9, 0, 0)");
  Item(109, 10, 9, "5");
  ASSERT_TRUE(Montar());
  EXPECT_EQ(Grade(), esperado.join(' '));
}

TEST_F(CotacaoTeste, ItemCotadoHaMaisDeTrintaDiasFicaEnviado) {
  Produto(1, "Antigo", 1, "0");
  Produto(2, "Recente", 1, "0");
  Preparar("update mercador set datultcot = '2026-05-30' where cod = 1;"
           "update mercador set datultcot = '2026-05-31' where cod = 2");
  Item(100, 10, 1, "1");
  Item(101, 10, 2, "1");
  ASSERT_TRUE(Montar());
  EXPECT_EQ(Texto("select string_agg(cod || ':' || envcot || envreqcom, ' ' order by cod) from itecot"), "100:10 101:00");
  EXPECT_EQ(c->tCot->RecordCount(), 2);
}

TEST_F(CotacaoTeste, ListasDeEscolhaRestringemCadaUmaPorSi) {
  for (int i = 1; i <= 4; ++i) Produto(i, QStringLiteral("P%1").arg(i), i <= 2 ? 1 : 2, "0");
  Item(100, 10, 1, "1");
  Item(101, 10, 3, "1");
  Item(102, 11, 2, "1");
  Item(103, 11, 4, "1");
  ASSERT_TRUE(Montar());
  EXPECT_EQ(Grade(), "P1:1/1 P2:1/1 P3:1/1 P4:1/1");   // nothing chosen: every item

  // Long lists are bound whole: 300 codes select exactly their items.
  EscolhaCotacao e;
  for (int i = 1000; i < 1299; ++i) e.Requisicoes << i;
  e.Requisicoes << 11;
  ASSERT_TRUE(Montar(e));
  EXPECT_EQ(Grade(), "P2:1/1 P4:1/1");
  e.Secoes = {1};
  ASSERT_TRUE(Montar(e));
  EXPECT_EQ(Grade(), "P2:1/1");
  e = {};
  e.Produtos = {1, 4};
  ASSERT_TRUE(Montar(e));
  EXPECT_EQ(Grade(), "P1:1/1 P4:1/1");
}

TEST_F(CotacaoTeste, HistoricoContaAteQuatroComprasAntigasEPrecoDoUltimoAchado) {
  Produto(1, "Cimento", 1, "0");
  Item(100, 10, 1, "10");
  // Newest purchase first: 5 old purchases of five suppliers.
  for (int f = 1; f <= 5; ++f) {
    Fornecedor(f, QStringLiteral("F%1").arg(f));
    Compra(f, f, QStringLiteral("2026-0%1-10").arg(f), 1, QString::number(10 + f));
  }
  ASSERT_TRUE(Montar());
  // Walked 5, 4, 3, 2: four counted, then stopped on supplier 2.
  EXPECT_EQ(Fornecedores(), "1:F5 2:F4 3:F3 4:F2");
  // The supplier found last has its own purchase price; the others the
  // price of their latest purchase of the product.
  EXPECT_EQ(Precos("Cimento", 5), "15 14 13 12 -");
}

TEST_F(CotacaoTeste, CompraRecenteParaAVolta) {
  Produto(1, "Areia", 1, "0");
  Item(100, 10, 1, "2");
  Fornecedor(1, "Velho");
  Fornecedor(2, "Novo");
  Compra(1, 1, "2026-01-10", 1, "7.5");
  Compra(2, 2, "2026-06-20", 1, "8");
  ASSERT_TRUE(Montar());
  EXPECT_EQ(Fornecedores(), "1:Novo");
  EXPECT_EQ(Precos("Areia", 2), "8 -");
}

TEST_F(CotacaoTeste, FornecedorDeOutraRegiaoFicaDeFora) {
  Preparar("alter table cencus add column codcid integer;"
           "insert into cidade (cod, cid, uf, codreg) values (1, 'Curitiba', 'PR', 1), (2, 'Recife', 'PE', 2);"
           "update cencus set codcid = 1 where cod = 1");
  Produto(1, "Tijolo", 1, "0");
  Item(100, 10, 1, "1");
  Fornecedor(1, "Perto", 1);
  Fornecedor(2, "Longe", 2);
  Fornecedor(3, "Sem cidade");
  Compra(1, 1, "2026-01-10", 1, "1");
  Compra(2, 2, "2026-02-10", 1, "2");
  Compra(3, 3, "2026-03-10", 1, "3");
  ASSERT_TRUE(Montar());
  // A supplier without a city is region 0: outside a centre with a city.
  EXPECT_EQ(Fornecedores(), "1:Perto");
  EXPECT_EQ(Cotacao::ResultadoInsercao::RegiaoDiferente, c->InserirFornecedor(2, 1));
  EXPECT_EQ(Fornecedores(), "1:Perto");
}

TEST_F(CotacaoTeste, SemCidadeNosCentrosTodoFornecedorEstaNaRegiao) {
  Preparar("insert into cidade (cod, cid, uf, codreg) values (2, 'Recife', 'PE', 2)");
  Fornecedor(2, "Longe", 2);
  EXPECT_TRUE(MesmaRegiaoCotacao(2, 1));
}

TEST_F(CotacaoTeste, FalhaDesfazTudoEMantemOQueJaCarregou) {
  Produto(1, "A", 1, "0");
  Produto(2, "B", 1, "0");
  Preparar("update mercador set datultcot = '2026-01-01'");
  Item(100, 10, 1, "1");
  Item(101, 10, 2, "1");
  // The last purchase order price of the second product cannot be read.
  Executar("create function falha_cotacao() returns trigger language plpgsql as "
           "$$ begin if new.cod = 101 then raise exception 'item bloqueado'; end if; return new; end $$");
  Executar("create trigger falha_cotacao before update on itecot for each row execute function falha_cotacao()");
  QString erro;
  EXPECT_FALSE(c->Montar({}, 3, kHoje, erro));
  EXPECT_TRUE(erro.contains("item bloqueado")) << erro.toStdString();
  EXPECT_EQ(Grade(), "A:1/1");
  EXPECT_EQ(Texto("select string_agg(envcot::text, ' ' order by cod) from itecot"), "0 0");
}

// The lowest totals and the winner on a grid filled by hand.
class CotacaoPrecosTeste : public CotacaoTeste {
protected:
  void Linha(const QString& mat, const QString& qua, const QStringList& precos) {
    c->tCot->Append();
    c->tCot->FieldByName("Mat")->SetAsString(mat);
    c->tCot->FieldByName("qua")->SetAsString(qua);
    c->tCot->FieldByName("CodCenCus")->SetAsInteger(1);
    for (int n = 0; n < precos.size(); ++n)
      if (!precos[n].isEmpty()) c->tCot->FieldByName("ValUni" + QString::number(n + 1))->SetAsString(precos[n]);
    c->tCot->Post();
  }
  void Fornecedores(int quantos) {
    for (int s = 1; s <= quantos; ++s) {
      c->tFor->Append();
      c->tFor->FieldByName("Sel")->SetAsBoolean(false);
      c->tFor->FieldByName("Cod")->SetAsInteger(s);
      c->tFor->FieldByName("For")->SetAsString(QStringLiteral("F%1").arg(s));
      c->tFor->FieldByName("CodFor")->SetAsInteger(s);
      c->tFor->Post();
    }
  }
  QString Menor(const QString& mat) {
    EXPECT_TRUE(c->tCot->Locate("Mat", mat));
    const TField* v = c->tCot->FieldByName("ValTotMen");
    return (v->IsNull() ? QStringLiteral("-") : v->AsCurrency().TextoSimples()) + "@" + c->tCot->FieldByName("for")->AsString();
  }
  QString Marcados() {
    QStringList l;
    for (c->tFor->First(); !c->tFor->Eof(); c->tFor->Next())
      if (c->tFor->FieldByName("Sel")->AsBoolean()) l << c->tFor->FieldByName("Cod")->AsString();
    return l.join(' ');
  }
};

TEST_F(CotacaoPrecosTeste, MenorTotalIgnoraPrecoSemCotacaoEEmpateFicaComOSlotMenor) {
  Fornecedores(3);
  const struct {
    const char* mat;
    const char* qua;
    QStringList precos;
    const char* esperado;
  } casos[] = {
      {"a", "1", {"0,01", "5", "6"}, "5@F2"},
      {"b", "2", {"3", "3", "4"}, "6@F1"},
      {"c", "1", {"", "0", "0,01"}, "-@"},
      {"d", "3", {"0,02", "", "2"}, "0.06@F1"},
  };
  for (const auto& caso : casos) Linha(caso.mat, caso.qua, caso.precos);
  c->Recalcular();
  for (const auto& caso : casos) EXPECT_EQ(Menor(caso.mat), caso.esperado) << caso.mat;
}

TEST_F(CotacaoPrecosTeste, VencedorEOQueMaisGanhaEntreOsVintePrimeiros) {
  Fornecedores(3);
  // Items 1-20: F2 wins 8, F3 wins 12... but only within the first 20.
  for (int i = 0; i < 25; ++i) {
    const QString mat = QStringLiteral("m%1").arg(i, 2, 10, QChar('0'));
    if (i < 8) Linha(mat, "1", {"9", "1", "9"});
    else if (i < 20) Linha(mat, "1", {"9", "9", "1"});
    else Linha(mat, "1", {"1", "9", "9"});
  }
  c->Recalcular();
  c->ProporVencedor();
  EXPECT_EQ(Marcados(), "3");
}

TEST_F(CotacaoPrecosTeste, SemVencedorMarcaOPrimeiro) {
  Fornecedores(2);
  Linha("a", "1", {"0", "0"});
  c->Recalcular();
  c->ProporVencedor();
  EXPECT_EQ(Marcados(), "1");
}

TEST_F(CotacaoPrecosTeste, ExcluirFornecedorLevaOsPrecosComOsFornecedores) {
  const struct {
    int fornecedores;
    QStringList precos, esperado;
  } casos[] = {
      {4, {"1", "2", "3", "4"}, {"1", "3", "4", "-"}},
      {8, {"1", "2", "3", "4", "5", "6", "7", "8"}, {"1", "3", "4", "5", "6", "7", "8", "-"}},
  };
  for (const auto& caso : casos) {
    c->tCot->Esvaziar();
    c->tFor->Esvaziar();
    Fornecedores(caso.fornecedores);
    Linha("a", "1", caso.precos);
    Linha("b", "2", caso.precos);
    c->ExcluirFornecedor(2);
    for (const char* mat : {"a", "b"}) EXPECT_EQ(Precos(mat, caso.fornecedores), caso.esperado.join(' ')) << caso.fornecedores;
    QStringList nomes;
    for (int s = 1; s < caso.fornecedores; ++s) nomes << QStringLiteral("%1:F%2").arg(s).arg(s == 1 ? 1 : s + 1);
    EXPECT_EQ(CotacaoTeste::Fornecedores(), nomes.join(' '));
  }
}

TEST_F(CotacaoPrecosTeste, DescontoDuasVezesCompoeEGravaPerDes) {
  Fornecedores(2);
  Linha("a", "1", {"100", "50"});
  c->tCot->Edit();
  c->tCot->FieldByName("CodIteCot")->SetAsInteger(100);
  c->tCot->Post();
  Produto(1, "a", 1, "0");
  Item(100, 10, 1, "1");
  Preparar("insert into cotger (cod, dat) values (1, '2026-06-01');"
           "insert into itecotger (cod, codcotger, coditecot) values (5, 1, 100);"
           "insert into forcotger (codfor, coditecotger, valite) values (1, 5, 0), (2, 5, 0)");
  ASSERT_TRUE(c->tFor->Locate("Cod", 1));
  c->tFor->Edit();
  c->tFor->FieldByName("Sel")->SetAsBoolean(true);
  c->tFor->Post();
  c->AplicarDesconto(Decimal(10));
  c->AplicarDesconto(Decimal(10));
  EXPECT_EQ(Precos("a", 2), "81 50");
  EXPECT_EQ(Texto("select string_agg(codfor || ':' || coalesce(perdes::float8::text, '-'), ' ' order by codfor) from forcotger"),
            "1:10 2:-");
  EXPECT_EQ(Texto("select perdes::float8::text from itecotger where cod = 5"), "10");
  ASSERT_TRUE(c->tFor->Locate("Cod", 1));
  EXPECT_EQ(c->tFor->FieldByName("PerDes")->AsCurrency(), Decimal(10));
}

TEST_F(CotacaoPrecosTeste, InserirFornecedorPrecificaPeloMenorUnitario) {
  Fornecedores(1);
  Fornecedor(7, "Novo");
  Linha("a", "3", {"3,335"});
  Linha("b", "0", {"2"});
  c->Recalcular();
  ASSERT_EQ(Cotacao::ResultadoInsercao::Inserido, c->InserirFornecedor(7, 1));
  EXPECT_EQ(CotacaoTeste::Fornecedores(), "1:F1 2:Novo");
  EXPECT_EQ(Precos("a", 2), "3.335 3.34");   // 10.005 / 3 rounded to 2
  EXPECT_EQ(Precos("b", 2), "2 0");
  // Listed again: its prices replaced, its slot kept.
  ASSERT_EQ(Cotacao::ResultadoInsercao::Inserido, c->InserirFornecedor(7, 1));
  EXPECT_EQ(CotacaoTeste::Fornecedores(), "1:F1 2:Novo");
}

}  // namespace
