// test-label: db
// Posting a product: its variants, its own row, the stock rows, the price
// tables and the cost history in one transaction.
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "masterdata/products/gravacao_variantes.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class PostagemProduto : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into categori (cod, cat, codest) values (1, 'Matriz', 1), (2, 'Filial', 2), (3, 'Sem estoque', null)");
    Exec("insert into tabpre (cod, tabpre, porluc, insnovmer) values (1, 'Varejo', 25, 1), (2, 'Atacado', 10, 0)");
  }
  static ProdutoPostado Camisa(const char* referencia, int cod = 0, const char* gravada = "") {
    ProdutoPostado p;
    p.cod = cod;
    p.referenciaGravada = QString::fromLatin1(*gravada ? gravada : referencia);
    p.campos = {{"codbar", referencia}, {"mer", "Camisa"}, {"uni", "UN"}, {"valcus", "80"}, {"codsecmer", 1}};
    return p;
  }
  static void Grade(ProdutoPostado& p, QStringList tamanhos, QStringList cores) {
    int gra = 1;
    for (const QString& t : tamanhos) p.tamanhos.push_back({t, t, gra++, std::nullopt, std::nullopt});
    for (const QString& c : cores) p.cores.push_back({c, c});
  }
  // The own row, as the register's data set would post it.
  std::function<int(const LinhaPropria&)> GravarPropria(const ProdutoPostado& p) {
    return [this, p](const LinhaPropria& l) {
      if (p.cod) {
        conexao->ExecSQL("update mercador set codbar = $1, codtam = $2, codpad = $3 where cod = $4",
                         {p.campos.value("codbar"), l.CodTam, l.CodPad, p.cod});
        return p.cod;
      }
      return Valor("insert into mercador (codbar, mer, uni, valcus, codtam, codpad, gra, filtro, ativo) values ('" +
                   p.campos.value("codbar").toString() + "', 'Camisa', 'UN', 80, nullif('" + l.CodTam +
                   "', ''), nullif('" + l.CodPad + "', ''), " + (l.Gra ? QString::number(*l.Gra) : "null") + ", " +
                   QString::number(l.filtro.value_or(1)) + ", 1) returning cod")
          .toInt();
    };
  }
  QString Variantes(const char* referencia) {
    return Texto(QStringLiteral("select string_agg(coalesce(codtam, '-') || '/' || coalesce(codpad, '-') || '/' || "
                                "coalesce(gra::text, '-') || '/' || filtro, ' ' order by codtam, codpad) from mercador "
                                "where codbar = '%1'")
                     .arg(referencia));
  }
};

TEST_F(PostagemProduto, DoisTamanhosETresCoresDaoSeisVariantesComEstoqueETabela) {
  ProdutoPostado p = Camisa("CAM");
  Grade(p, {"P", "M"}, {"AZ", "BR", "VM"});
  const ResultadoPostagemProduto r = PostarProduto(p, GravarPropria(p), false, Decimal());
  EXPECT_EQ(Variantes("CAM"), "M/AZ/2/1 M/BR/2/1 M/VM/2/1 P/AZ/1/0 P/BR/1/1 P/VM/1/1");
  EXPECT_EQ(Texto("select cod from mercador where filtro = 0"), QString::number(r.cod));
  EXPECT_EQ(Texto("select string_agg(distinct mer || uni || valcus::text, ',') from mercador"), "CamisaUN80");
  EXPECT_EQ(Texto("select count(*) || '/' || count(distinct (codest, codmer)) from iteest"), "12/12");
  EXPECT_EQ(Texto("select string_agg(distinct codest::text, ',') from iteest"), "1,2");
  EXPECT_EQ(Texto("select count(*) || '/' || min(valven)::text || '/' || max(valven)::text from itetabpr "
                  "where codtabpre = 1"),
            "6/100/100");
  EXPECT_EQ(Texto("select count(*) from itetabpr where codtabpre = 2"), "0");
  EXPECT_EQ(Texto("select codmer || '=' || valcus::text from hisvalcusmer"), QString::number(r.cod) + "=80");
}

TEST_F(PostagemProduto, SemTamanhosNemCoresUmaLinha) {
  ProdutoPostado p = Camisa("LISA");
  PostarProduto(p, GravarPropria(p), false, Decimal(80));
  EXPECT_EQ(Variantes("LISA"), "-/-/-/0");
  EXPECT_EQ(Texto("select count(*) from hisvalcusmer"), "0") << "custo igual ao anterior";
}

TEST_F(PostagemProduto, ReferenciaRenomeadaLevaTodasAsVariantes) {
  Exec("insert into mercador (cod, codbar, mer, codtam, codpad, gra, filtro, valcus) values "
       "(1, 'CAM', 'Camisa', 'P', 'AZ', 1, 0, 80), (2, 'CAM', 'Camisa', 'M', 'AZ', 2, 1, 80), "
       "(3, 'CAM', 'Camisa', 'P', 'VM', 1, 1, 80)");
  Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 3)");
  ProdutoPostado p = Camisa("CAMX", 1, "CAM");
  Grade(p, {"P", "M"}, {"AZ", "VM"});
  PostarProduto(p, GravarPropria(p), false, Decimal(80));
  EXPECT_EQ(Variantes("CAM"), "");
  EXPECT_EQ(Variantes("CAMX"), "M/AZ/2/1 M/VM/2/1 P/AZ/1/0 P/VM/1/1");
  EXPECT_EQ(Texto("select count(*) from mercador"), "4") << "só M/VM é nova";
}

TEST_F(PostagemProduto, VarianteRecusadaNaoDeixaNadaGravado) {
  Exec("alter table mercador add constraint sem_m_vm check (not (codtam = 'M' and codpad = 'VM'))");
  ProdutoPostado p = Camisa("CAM");
  Grade(p, {"P", "M"}, {"AZ", "VM"});
  EXPECT_THROW(PostarProduto(p, GravarPropria(p), false, Decimal()), EDatabaseError);
  EXPECT_EQ(Texto("select count(*) from mercador"), "0");
  EXPECT_EQ(Texto("select count(*) from iteest"), "0");
  EXPECT_EQ(Texto("select count(*) from itetabpr"), "0");
}

}  // namespace
