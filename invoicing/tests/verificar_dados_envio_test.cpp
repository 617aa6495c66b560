// test-label: db
// The checks before a send: the header table where the last failing check
// names the fault, the state registration becoming "ISENTO", the NFC-e's
// lighter rules, the item report of an NF-e and its three-way question, in
// both forms.
#include <gtest/gtest.h>

#include <QAction>

#include "business/sql_meu.h"
#include "invoicing/nfe/verificar_dados_envio.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

DadosEnvioNota NotaBoaEnvio() {
  return {QStringLiteral("110042490114"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("5102"),
          QStringLiteral("Centro"), QStringLiteral("Rua XV, 10"), QStringLiteral("80010-000"),
          QStringLiteral("4133334444"), QStringLiteral("Cliente Ltda"), QStringLiteral("15/06/2026"),
          QStringLiteral("Curitiba")};
}
const CidadeEnvio CidadeBoaEnvio{true, QStringLiteral("4106902"), QStringLiteral("1058"), QStringLiteral("PR")};

struct CasoCabecalhoEnvio {
  const char* nome;
  std::function<void(DadosEnvioNota&, CidadeEnvio&)> mudar;
  const char* modelo;
  bool cgcTodos;
  const char* esperado;
};

TEST(VerificarDadosEnvioTabela, CabecalhoUltimaFalhaVence) {
  const CasoCabecalhoEnvio casos[] = {
      {"tudo certo", [](DadosEnvioNota&, CidadeEnvio&) {}, "55", true, ""},
      {"NFC-e sem documento", [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc.clear(); }, "65", true, ""},
      {"NFC-e CNPJ zerado", [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc = "00.000.000/0000-00"; }, "65", false,
       "CPF/CNPJ 00.000.000/0000-00 inválido."},
      {"NFC-e sem endereço nem cidade",
       [](DadosEnvioNota& n, CidadeEnvio& c) {
         n.rua.clear(), n.bai.clear(), n.cep.clear(), n.razSoc.clear();
         c = {};
       },
       "65", true, ""},
      {"NF-e sem documento", [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc.clear(); }, "55", true, "CPF/CNPJ  inválido."},
      {"NF-e de importação com CNPJ zerado",
       [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc = "00.000.000/0000-00", n.cfop = "3101"; }, "55", true, ""},
      {"forma antiga não confere o CNPJ da NF-e", [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc = "12.345.678/0001-00"; },
       "55", false, ""},
      {"CNPJ com dígito errado", [](DadosEnvioNota& n, CidadeEnvio&) { n.cgc = "12.345.678/0001-00"; }, "55", true,
       "CPF/CNPJ 12.345.678/0001-00 inválido."},
      {"inscrição de 16 na NFC-e", [](DadosEnvioNota& n, CidadeEnvio&) { n.insEst = "1234567890123456"; }, "65", true,
       "Inscrição Estadual 1234567890123456 inválida. A inscrição estadual deve ser composta por no máximo 15 "
       "dígitos."},
      {"bairro e rua vazios: só a rua",
       [](DadosEnvioNota& n, CidadeEnvio&) { n.bai.clear(), n.rua.clear(); }, "55", true, "Endereço  inválido."},
      {"bairro vazio", [](DadosEnvioNota& n, CidadeEnvio&) { n.bai.clear(); }, "55", true, "Bairro  inválido."},
      {"CEP com pontuação", [](DadosEnvioNota& n, CidadeEnvio&) { n.cep = "80.010-000"; }, "55", true, ""},
      {"CEP de sete dígitos", [](DadosEnvioNota& n, CidadeEnvio&) { n.cep = "80.010-00"; }, "55", true,
       "CEP inválido. O CEP 8001000 deve ser composto por 8 dígitos."},
      {"telefone longo", [](DadosEnvioNota& n, CidadeEnvio&) { n.fon = "123456789012345678901"; }, "55", true,
       "Telefone inválido. O telefone 123456789012345678901 deve ser composto por no máximo 20 dígitos"},
      {"razão social vazia", [](DadosEnvioNota& n, CidadeEnvio&) { n.razSoc.clear(); }, "55", true,
       "Razão Social inválida. O campo razão social deve possuir no mínimo 1 caracter e no máximo 150."},
      {"rua de um caractere", [](DadosEnvioNota& n, CidadeEnvio&) { n.rua = "R"; }, "55", true, "Endereço R inválido."},
      {"data inválida", [](DadosEnvioNota& n, CidadeEnvio&) { n.datEmi = "31/02/2026"; }, "65", true,
       "Data de emissão inválida."},
      {"cidade inexistente", [](DadosEnvioNota&, CidadeEnvio& c) { c = {}; }, "55", true,
       "Cidade Curitiba inexistente."},
      {"IBGE curto", [](DadosEnvioNota&, CidadeEnvio& c) { c.codIbg = "410690", c.codPai.clear(); }, "55", true,
       "Código do ibge da cidade é inválido."},
      {"sem país", [](DadosEnvioNota&, CidadeEnvio& c) { c.codPai.clear(); }, "55", true, "Cidade está sem país."},
      {"UF longa", [](DadosEnvioNota&, CidadeEnvio& c) { c.uf = "PRX"; }, "55", true,
       "UF da cidade não foi informada ou é inválida"},
      {"data e cidade: a cidade vence",
       [](DadosEnvioNota& n, CidadeEnvio& c) { n.datEmi.clear(), c.uf.clear(); }, "55", true,
       "UF da cidade não foi informada ou é inválida"},
  };
  for (const auto& caso : casos) {
    DadosEnvioNota n = NotaBoaEnvio();
    CidadeEnvio c = CidadeBoaEnvio;
    caso.mudar(n, c);
    EXPECT_EQ(MensagemCabecalhoEnvio(n, c, QLatin1String(caso.modelo), caso.cgcTodos), QString::fromUtf8(caso.esperado))
        << caso.nome;
  }
}

TEST(VerificarDadosEnvioTabela, InscricaoIsento) {
  struct {
    const char *insEst, *cgc;
    bool cpf;
    const char* esperado;
  } const casos[] = {
      {"", "", false, "ISENTO"},          {"isento", "", false, "ISENTO"},
      {"-", "", false, "ISENTO"},         {"ISENTO", "", false, "ISENTO"},
      {"1x-A", "", false, "1x-A"},        {"123", "123.456.789-09", false, "123"},
      {"123", "123.456.789-09", true, "ISENTO"}, {"123", "11.222.333/0001-81", true, "123"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(InscricaoEnvio(QLatin1String(c.insEst), QLatin1String(c.cgc), c.cpf), QLatin1String(c.esperado))
        << c.insEst << " " << c.cgc;
}

TEST(VerificarDadosEnvioTabela, RelatorioDeItens) {
  const QChar cr(13);
  std::vector<ItemEnvio> itens{
      {" 200 ", "Meia ", "0", "61159500", "", {"", "10", ""}},
      {"300", "Cinto", "", "", "", {}},
      {"400", "Bota", "1", "00001234", "2", {""}},
      {"500", "Luva", "1", "99990000", "", {"20"}},
  };
  const QString esperado = QStringLiteral("200 Meia sem CST") + cr + "200 Meia sem CST" + cr +
                           "300 Cinto sem Origem da Mercadoria" + cr + "300 Cinto sem N.C.M." + cr +
                           "300 Cinto sem CST" + cr + "400 Bota N.C.M. inválido" + cr + "500 Luva N.C.M. inválido" + cr;
  EXPECT_EQ(RelatorioItensEnvio(itens, QStringLiteral("CST")), esperado);
  EXPECT_EQ(RelatorioItensEnvio({{"1", "X", "0", "1234", "", {}}}, QStringLiteral("CSOSN.")),
            QStringLiteral("1 X sem CSOSN.") + cr);
}

// The form: the current note checked, written and possibly deleted.
class VerificarDadosEnvioForm : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058)");
    Nota(1, 10,
         "cgc = '11.222.333/0001-81', insest = '', bai = 'Centro', rua = 'Rua XV, 10', cep = '80010-000', "
         "fon = '4133334444', razsoc = 'Cliente Ltda', cid = 'Curitiba', uf = 'PR', sitnfe = 0, "
         "valbru = 10, valliq = 10");
    Item(101, 1, "1", "10");
    Exec("update itenotfi set codbar = '200', mer = 'Meia', codorimer = 0, ncm = '61159500', codtriicm = 1");
  }
  QString InscricaoGravada() { return TextoEm(ExecutarMeu("select insest from notfis where c = 1"), 0, 0); }
  int NotasGravadas() { return InteiroEm(ExecutarMeu("select count(*) from notfis"), 0, 0); }
};

TEST_F(VerificarDadosEnvioForm, NotaCertaPassaEGravaIsento) {
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_TRUE(VerificarDadosEnvio(*f));
  EXPECT_EQ(InscricaoGravada(), QStringLiteral("ISENTO"));
}

TEST_F(VerificarDadosEnvioForm, StatusReenviarNaoConfereNada) {
  Exec("update notfis set sitnfe = 1, rua = '', insest = ''");
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_TRUE(VerificarDadosEnvio(*f));
  EXPECT_EQ(InscricaoGravada(), QString());
}

TEST_F(VerificarDadosEnvioForm, CabecalhoRecusadoMostraAUltimaFalha) {
  Exec("update notfis set bai = '', rua = '', insest = '123'");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem(QStringLiteral("Endereço  inválido."), 1);
  EXPECT_FALSE(VerificarDadosEnvio(*f));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Não é possível enviar a Nota Fiscal!"));
  EXPECT_EQ(dialogos.Pedidos().back().figura, 1);
  EXPECT_EQ(InscricaoGravada(), QStringLiteral("123"));
}

TEST_F(VerificarDadosEnvioForm, FormaAntigaIsentaCpf) {
  Exec("update notfis set cgc = '123.456.789-09', insest = '9044016688', cfop = '5102'");
  auto f = Abrir<tCadNotFis>();
  EXPECT_TRUE(VerificarDadosEnvio(*f));
  EXPECT_EQ(InscricaoGravada(), QStringLiteral("ISENTO"));
}

TEST_F(VerificarDadosEnvioForm, ItensSemDadosFiscaisPerguntam) {
  Exec("update itenotfi set ncm = '', codtriicm = null");
  Exec("insert into impnf (coditenotfis, codimp, codsittri) values (101, 1, null), (101, 2, 10), (101, 3, null)");
  GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=1\r\n[Geral]\r\nSerNotFisSer=\r\n");
  const QChar cr(13);
  const QString relatorio = QStringLiteral("200 Meia sem N.C.M.") + cr + "200 Meia sem CSOSN." + cr +
                            "200 Meia sem CSOSN." + cr;
  {
    auto f = Abrir<tCadNotFisNew>();
    dialogos.EsperarMensagem(relatorio, 3);
    EXPECT_FALSE(VerificarDadosEnvio(*f));
    const auto& pedido = dialogos.Pedidos().back();
    EXPECT_EQ(pedido.titulo, QStringLiteral("Erro ao emitir NFe"));
    EXPECT_EQ(pedido.texto, relatorio + QStringLiteral("|Favor avisar ao responsável pelo cadastro dos produtos para "
                                                      "corrigir essa informação. O que deseja fazer agora com esta "
                                                      "Nota Fiscal?|"));
    // The TS import is there, so a new note can be made at once.
    EXPECT_EQ(pedido.legendas, (QStringList{"Excluir e Fazer Outra", "Apenas Excluir", "Não Fazer Nada"}));
    EXPECT_EQ(NotasGravadas(), 1);
    dialogos.EsperarMensagem(relatorio, 2);
    Tentar([&] { VerificarDadosEnvio(*f); });
  }
  EXPECT_EQ(NotasGravadas(), 0);
}

TEST_F(VerificarDadosEnvioForm, ExcluirEFazerOutraAbreOImportaTs) {
  Exec("update itenotfi set ncm = ''");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("200 Meia sem N.C.M.", 1).EsperarModal("fCliFor", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Importar TS");
    return 2;
  });
  EXPECT_FALSE(VerificarDadosEnvio(*f));
  EXPECT_EQ(NotasGravadas(), 0);
  EXPECT_EQ(f->ImportaVendaTS1->text(), "Importa TS");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
