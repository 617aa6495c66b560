// test-label: db
// A sale imported from the server's answer on the shipped schema: the
// parties written at once, the sale, its products and items in one
// transaction, the totals check, and a database whose keys the server
// numbers itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "business/tests/banco_vendas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "sales/order/importacao_venda.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

const char* const kCidadeImp = "cidade=Cod=70\tCid=Lages\tUf=SC\tCodPai=1058\tCodIbg=4209300\t";
const char* const kPaisImp = "pais=Cod=1058\tPai=Brasil\t";
const char* const kClienteImp =
    "cliente=Cod=500\tRaz=Loja Serrana\tFan=Serrana\tRua=Rua A\x01" "fundos\tBai=Centro\tCep=88500-000\t"
    "Fon=4933\tCgc=11.222.333/0001-81\tIns=ISENTO\temail=a@b.br\tCodCid=999\t";
const char* const kMercadorImp = "MERCADOR=cod=900\tcodbar=X900\tmer=Bota\tcodtam=40\tuni=PR\tncm=64039990\t";

class ImportacaoVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    pastaImp = pasta->Arquivo("impressao");
    QDir().mkpath(pastaImp);
    Preparar("insert into mercador (cod, codbar, mer, valcus) values (1, 'C1', 'Camisa', 4.5)");
  }
  // A database already prepared for the import: keys numbered by the program.
  void ChavesInteiras() {
    Preparar("alter table cliente alter column cod drop default;"
             "alter table mercador alter column cod drop default;"
             "alter table cidade alter column cod drop default");
  }
  void Resposta(const QStringList& linhas) {
    QFile f(pastaImp + "/Req.res");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas) f.write(Cp1252::CodificarSubstituindo(l) + "\r\n");
  }
  QStringList Padrao(const QString& venda, const QStringList& itens) {
    QStringList l{kCidadeImp, kPaisImp, kClienteImp, venda, kMercadorImp};
    return l + itens;
  }
  QString Vendas() {
    return Texto("select coalesce(string_agg(codcli || ':' || valbru::float8 || '/' || valliq::float8 || '/' || "
                 "valdes::float8 || '/' || coalesce(codven, 0) || '/' || vencon || bai || notfisimp, ' '), '') from pedsai");
  }
  QString Itens() {
    return Texto("select coalesce(string_agg(codmer || 'x' || quaven::float8 || '@' || valven::float8 || '$' || "
                 "valcus::float8, ' ' order by cod), '') from itepedsa");
  }

  QString pastaImp;
  DialogosRoteiro dialogos;
};

TEST_F(ImportacaoVendaBanco, VendaUnicaComPartesProdutosEItens) {
  ChavesInteiras();
  Resposta(Padrao("PEDSAI=ValBru=25\tValLiq=23,5\tCodVen=4\t",
                  {"ITEPEDSA=codmer=900\tQuaVen=2\tValVen=5\t", "ITEPEDSA=codmer=1\tQuaVen=1\tValVen=15\t",
                   "TRAPEDSA=SitFre=1\t", "FORNECED=Cod=8\tRaz=Transp\t"}));
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  const int codigo = ImportarVendaTxt(pastaImp, "31");
  EXPECT_GT(codigo, 0);
  EXPECT_EQ(Vendas(), "500:25/23.5/1.5/4/100");
  EXPECT_EQ(Itens(), "900x2@5$0 1x1@15$4.5");
  EXPECT_EQ(Texto("select dat = current_date and datprefat = current_date from pedsai"), "true");
  EXPECT_EQ(Texto("select trim(raz) || '|' || trim(rua) || '|' || codcid || '|' || trim(email) from cliente where cod = 500"),
            "Loja Serrana|Rua A\r\nfundos|70|a@b.br");
  EXPECT_EQ(Texto("select trim(cid) || trim(uf) || codibg from cidade where cod = 70"), "LagesSC4209300");
  EXPECT_EQ(Texto("select trim(pai) from pais where cod = 1058"), "Brasil");
  EXPECT_EQ(Texto("select trim(mer) || trim(ncm) from mercador where cod = 900"), "Bota64039990");
  EXPECT_FALSE(QFile::exists(pastaImp + "/Req.res"));
}

TEST_F(ImportacaoVendaBanco, PrimeiraLinhaVaziaNaoEncontrada) {
  ChavesInteiras();
  Resposta({"", kPaisImp});
  dialogos.EsperarMensagem("não foi encontrada", 1);
  EXPECT_EQ(ImportarVendaTxt(pastaImp, "31"), 0);
  EXPECT_EQ(Texto("select count(*) from pais"), "0");
  EXPECT_FALSE(QFile::exists(pastaImp + "/Req.res"));
}

TEST_F(ImportacaoVendaBanco, ProdutoAusenteNadaDaVendaFicaPartesFicam) {
  ChavesInteiras();
  Resposta(Padrao("PEDSAI=ValBru=10\tValLiq=10\t",
                  {"ITEPEDSA=codmer=900\tQuaVen=1\tValVen=5\t", "ITEPEDSA=codmer=77\tQuaVen=1\tValVen=5\t"}));
  dialogos.EsperarMensagem("Venda não gerada", 1);
  EXPECT_EQ(ImportarVendaTxt(pastaImp, "31"), 0);
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("Erro ao gerar venda.|Mensagem:|"));
  EXPECT_EQ(Vendas(), "");
  EXPECT_EQ(Itens(), "");
  EXPECT_EQ(Texto("select count(*) from mercador where cod = 900"), "0");
  EXPECT_EQ(Texto("select count(*) from cliente where cod = 500"), "1");
  EXPECT_EQ(Texto("select count(*) from cidade where cod = 70"), "1");
  EXPECT_EQ(Texto("select count(*) from pais where cod = 1058"), "1");
}

TEST_F(ImportacaoVendaBanco, ItensUmCentavoForaDoBrutoFalham) {
  ChavesInteiras();
  Resposta(Padrao("PEDSAI=ValBru=10,01\tValLiq=10\t", {"ITEPEDSA=codmer=900\tQuaVen=3\tValVen=3,3333\t"}));
  dialogos.EsperarMensagem("Valor bruto da venda não bate com valor bruto dos itens", 1);
  EXPECT_EQ(ImportarVendaTxt(pastaImp, "31"), 0);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Venda não gerada");
  EXPECT_EQ(Vendas(), "");
}

TEST_F(ImportacaoVendaBanco, DuasVendasBrutoDosItensLiquidoDaLinha) {
  ChavesInteiras();
  Resposta(Padrao("TRANSFER=ValBru=99\tValLiq=17\tCodVen=3\t",
                  {"ITEPEDSA=codmer=900\tQuaVen=2\tValVen=4,5\t", "ITEPEDEN=codmer=1\tQuaVen=1\tValVen=10\t"}));
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  EXPECT_GT(ImportarVendaTxt(pastaImp, "31, 32"), 0);
  EXPECT_EQ(Vendas(), "500:19/17/2/3/100");
}

TEST_F(ImportacaoVendaBanco, TerceiraLinhaSemVendaFalha) {
  ChavesInteiras();
  Resposta(Padrao("ITEPEDSA=codmer=1\t", {}));
  dialogos.EsperarMensagem("Terceira linha do arquivo deve ser um comando PedSai ou Transfer.", 1);
  dialogos.EsperarMensagem("Venda não gerada", 1);
  EXPECT_EQ(ImportarVendaTxt(pastaImp, "31"), 0);
  EXPECT_EQ(Vendas(), "");
}

TEST_F(ImportacaoVendaBanco, CidadeDeMesmoNomeComOutroCodigoLevaSeusClientes) {
  ChavesInteiras();
  Preparar("insert into cidade (cod, cid, uf) values (3, 'Lages', 'SC'), (4, 'Lages', 'RS');"
           "insert into cliente (cod, raz, codcid) values (1, 'Antigo', 3), (2, 'Outro', 4);"
           "insert into forneced (cod, raz, codcid) values (1, 'Fornecedor', 3)");
  Resposta(Padrao("PEDSAI=ValBru=15\tValLiq=15\t", {"ITEPEDSA=codmer=1\tQuaVen=1\tValVen=15\t"}));
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  EXPECT_GT(ImportarVendaTxt(pastaImp, "31"), 0);
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from cidade"), "4,70");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codcid, ',' order by cod) from cliente"), "1:70,2:4,500:70");
  EXPECT_EQ(Texto("select codcid from forneced where cod = 1"), "70");
}

TEST_F(ImportacaoVendaBanco, ChavesNumeradasMudamODicionarioFechamEDepoisImporta) {
  Resposta(Padrao("PEDSAI=ValBru=15\tValLiq=15\t", {"ITEPEDSA=codmer=1\tQuaVen=1\tValVen=15\t"}));
  dialogos.EsperarMensagem("Algumas configurações foram feitas", 1);
  int fechou = 0;
  EXPECT_EQ(ImportarVendaTxt(pastaImp, "31", [&] { ++fechou; }), 0);
  EXPECT_EQ(fechou, 1);
  EXPECT_EQ(Vendas(), "");
  EXPECT_TRUE(QFile::exists(pastaImp + "/Req.res"));
  for (const char* arquivo : {"\\ini\\tabelas.ini", "\\ini\\tabger.ini"}) {
    const TPerfil ini(arquivo);
    for (const char* t : {"cliente", "mercador", "cidade"})
      EXPECT_EQ(ini.ReadString(QString(t) + ".campos", "cod"), "integer*") << arquivo << " " << t;
  }
  EXPECT_EQ(Texto("select count(*) from information_schema.columns where table_name in ('cliente', 'mercador', "
                  "'cidade') and column_name = 'cod' and column_default is not null"),
            "0");
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  EXPECT_GT(ImportarVendaTxt(pastaImp, "31", [&] { ++fechou; }), 0);
  EXPECT_EQ(fechou, 1);
  EXPECT_EQ(Vendas(), "500:15/15/0/0/100");
}

// The typed code as each form reads it: the request sent and whether line
// 4's values are written at once.
TEST(ImportacaoVendaCodigo, RegrasDasDuasFormas) {
  struct Caso {
    RegraCodigoImportacao regra;
    const char* digitado;
    const char* requisicao;   // nullptr: refused
    bool valoresDaLinha;
  };
  using R = RegraCodigoImportacao;
  const Caso casos[] = {
      {R::Lista, " 31 ", "31", true},         {R::Lista, "31, 32", "31,32", false},
      {R::Lista, "31,", nullptr, false},      {R::Lista, "31;drop", nullptr, false},
      {R::VirgulaFinal, " 31 ", "31", false}, {R::VirgulaFinal, "31,", "31", true},
      {R::VirgulaFinal, "31 ,", "31", true},  {R::VirgulaFinal, "31,32", nullptr, false},
      {R::VirgulaFinal, ",", nullptr, false}, {R::VirgulaFinal, "", nullptr, false},
      {R::VirgulaFinal, "-31", nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    const std::optional<CodigoImportacao> lido = LerCodigoImportacao(c.regra, c.digitado);
    ASSERT_EQ(lido.has_value(), c.requisicao != nullptr);
    if (!lido) continue;
    EXPECT_EQ(lido->requisicao, c.requisicao);
    EXPECT_EQ(lido->opcoes.valoresDaLinhaVenda, c.valoresDaLinha);
    EXPECT_EQ(lido->opcoes.ajusteDeChavesFalha, c.regra == R::VirgulaFinal);
  }
}

// Items rounded to four places each before the gross adds them up.
TEST_F(ImportacaoVendaBanco, BrutoDosItensComQuatroCasasPorItem) {
  ChavesInteiras();
  Resposta(Padrao("PEDSAI=ValBru=0\tValLiq=2\t", {"ITEPEDSA=codmer=900\tQuaVen=0,333\tValVen=3,00005\t",
                                                  "ITEPEDSA=codmer=900\tQuaVen=0,333\tValVen=3,00005\t"}));
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  EXPECT_GT(ImportarVendaTxt(pastaImp, OpcoesImportacaoVenda{false, true}), 0);
  EXPECT_EQ(Texto("select valbru::float8 from pedsai"), "1.998");
}

TEST_F(ImportacaoVendaBanco, ChavesNumeradasNaFormaNovaFalhamEApagamAResposta) {
  Resposta(Padrao("PEDSAI=ValBru=15\tValLiq=15\t", {"ITEPEDSA=codmer=1\tQuaVen=1\tValVen=15\t"}));
  dialogos.EsperarMensagem("Algumas configurações foram feitas", 1);
  dialogos.EsperarMensagem("Venda não gerada", 1);
  int fechou = 0;
  EXPECT_EQ(ImportarVendaTxt(pastaImp, OpcoesImportacaoVenda{true, true}, [&] { ++fechou; }), 0);
  EXPECT_EQ(fechou, 1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(QFile::exists(pastaImp + "/Req.res"));
  EXPECT_EQ(Vendas(), "");
}

}  // namespace
