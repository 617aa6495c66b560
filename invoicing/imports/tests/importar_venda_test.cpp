// test-label: db
// A note built from the answer file of an invoice request, through the
// nota fiscal form as the sales forms drive it: fixture answers of the
// same database and of another one, the CFOP direction, the numbering, the
// values of the movement line, the party's documents and address, weights,
// the gross value, the refusals (each rolling the note back and keeping the
// registers), the answer file consumed, and the older form's rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/faturamento.h"
#include "invoicing/tests/nota_formulario_teste.h"

namespace {

class ImportarVendaTeste : public NotaFormularioBase {
protected:
  void SetUp() override {
    NotaFormularioBase::SetUp();
    if (HasFatalFailure()) return;
    FaturouVenda = MonitoraReqFat = false;
    pastaImp = pasta->Arquivo("impressao");
    QDir().mkpath(pastaImp);
    GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUF=SP\r\nCidade=Campinas\r\nCRT=3\r\n");
    Exec("insert into pais (cod, pai) values (1058, 'Brasil')");
    Exec("insert into cidade (cod, cid, uf, codpai) values (1, 'Campinas', 'SP', 1058), (2, 'Goiania', 'GO', 1058), "
         "(3, 'Curitiba', 'PR', 1058)");
    Exec("select setval(pg_get_serial_sequence('cidade', 'cod'), 3)");
    Exec("insert into cliente (cod, raz, cgc, ins, rua, bai, cep, fon, codcid) values "
         "(10, 'Ana Ltda', '11.222.333/0001-81', '123', 'Rua A', 'Vila', '13000-000', '1', 1), "
         "(11, 'Bia', '123.456.789-09', '', 'Rua B', '', '   ', '2', 2), "
         "(12, 'Caio', '123.456.789-09', '', 'Rua C', 'Jardim', null, '3', 1), "
         "(13, 'Davi Ltda', '22.333.444/0001-55', '777', 'Rua D', 'Batel', '80000-000', '4', 3)");
    Exec("select setval(pg_get_serial_sequence('cliente', 'cod'), 13)");
    Exec("insert into mercador (cod, codbar, mer, codclafis, pesliq, pesbru, uni, estfis) values "
         "(7, '200', 'Meia', 'A', 1.5, 2, 'PR', 0), (8, '300', 'Cinto', 'A', 0, 0, '', 0)");
    Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 8)");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda', 0), ('6102', 'Venda', 0), "
         "('5405', 'Venda ST', 0), ('1202', 'Devolução', 1), ('5202', 'Devolução', 1)");
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'N')");
    Exec("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval) values "
         "('5102', 1, 'A', 'SP', 10, 100), ('6102', 1, 'A', 'PR', 12, 100)");
    MudarDireito("CadNotFis.IgnUltNaoImp", 0);
  }
  void TearDown() override {
    FaturouVenda = MonitoraReqFat = false;
    NotaFormularioBase::TearDown();
  }

  void Resposta(const QByteArray& texto) {
    QFile f(pastaImp + "/Req.res");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
  }
  bool RespostaExiste() const { return QFile::exists(pastaImp + "/Req.res"); }

  // The sales forms' road: the hand-off state, then the import.
  template <class F = tCadNotFisNew>
  int Importar(F& f, const QByteArray& resposta, const QString& codPed = "1", const QString& cfop = "5102",
               const QString& modelo = "55", bool faturou = true) {
    Resposta(resposta);
    f.DefinirFaturamento(faturou, modelo, modelo == "65" ? "002" : "001");
    return f.ImportarVendaTxt(pastaImp, codPed, cfop, "Venda", "15/06/2026", "10:30");
  }

  QString Valor(const QString& sql, const QVariantList& v = {}) {
    const ResultadoPg r = ExecutarMeu(sql, v);
    return r.Linhas() ? TextoEm(r, 0, 0) : QStringLiteral("<nenhuma>");
  }
  QString Nota(int c, const char* coluna) {
    return Valor(QStringLiteral("select coalesce(%1::text, '') from notfis where c = $1").arg(QLatin1String(coluna)),
                 {c});
  }
  QString Dinheiro(int c, const char* coluna) {
    return Valor(QStringLiteral("select coalesce(round(%1, 2), 0)::text from notfis where c = $1").arg(QLatin1String(coluna)),
                 {c});
  }
  int Contar(const QString& sql, const QVariantList& v = {}) { return Valor(sql, v).toInt(); }

  QString pastaImp;
};

// Same-database answers: the party by code only.
const QByteArray kCabecalhoAna = "Cidade=\r\nPais=\r\nCliente=Cod=10\r\n";

struct CasoImportacao {
  const char* nome;
  QByteArray resposta;
  const char* codPed = "1";
  const char* cfop = "5102";
  const char* modelo = "55";
  // Expected: the note's columns (empty: not checked); no note when
  // recusa is set (a piece of the refusal's box).
  const char* recusa = nullptr;
  const char* caixaPropria = nullptr;
  std::vector<std::pair<const char*, const char*>> colunas = {};
  // The first item's ICMS base, its net weight, the number of items.
  const char* baseIcms = nullptr;
  const char* pesLiq = nullptr;
  int itens = -1;
};

std::vector<CasoImportacao> CasosImportacao() {
  const QByteArray item7 = "Mercador=Cod=7\r\nItePedSa=CodMer=7\tQuaVen=1\tValVen=100\t\r\n";
  return {
      {.nome = "desconto do cabecalho",
       .resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=90\t\r\n" + item7,
       .colunas = {{"razsoc", "Ana Ltda"}, {"cfop", "5102"}, {"valbru", "100.00"}, {"valliq", "90.00"},
                   {"valdes", "10.00"}, {"insest", "123"}, {"clifor", "C"}, {"ent", "0"}, {"cid", "Campinas"},
                   {"uf", "SP"}, {"pai", "Brasil"}, {"datsai", "2026-06-15"}, {"horsai", "10:30"},
                   {"datemi", "2026-06-15"}, {"imp", "0"}, {"can", "0"}},
       .baseIcms = "90.00",
       .itens = 1},
      {.nome = "codigo marcado sem desconto",
       .resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=90\t\r\n" + item7,
       .codPed = "+1",
       .baseIcms = "100.00"},
      {.nome = "saida com outras despesas",
       .resposta = kCabecalhoAna + "PedSai=ValBru=90\tValLiq=100\t\r\nItePedSa=CodMer=7\tQuaVen=1\tValVen=90\t\r\n",
       .colunas = {{"valout", "10.00"}, {"valdes", "0.00"}, {"valbru", "90.00"}}},
      {.nome = "bruto zerado pelos itens",
       .resposta = kCabecalhoAna + "PedSai=ValBru=0\tValLiq=0\t\r\nMercador=Cod=7\r\n"
                                   "ItePedSa=CodMer=7\tQuaVen=3\tValVen=1,333\t\r\n",
       .colunas = {{"valbru", "4.00"}, {"valliq", "4.00"}},
       .pesLiq = "4.50"},
      {.nome = "arquivo termina no movimento",
       .resposta = kCabecalhoAna + "PedSai=ValBru=0\tValLiq=0\t\r\n",
       .colunas = {{"valbru", "0.00"}},
       .itens = 0},
      {.nome = "GO sem CNPJ endereco padrao",
       .resposta = "Cidade=\r\nPais=\r\nCliente=Cod=11\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .colunas = {{"insest", ""}, {"bai", "CENTRO."}, {"cep", "00000-000"}, {"uf", "GO"}}},
      {.nome = "SP sem CNPJ isento",
       .resposta = "Cidade=\r\nPais=\r\nCliente=Cod=12\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .colunas = {{"insest", "ISENTO"}, {"cep", ""}, {"bai", "Jardim"}}},
      {.nome = "6102 no estado vira 5102",
       .resposta = "Cidade=Cod=1\r\nPais=Cod=1058\r\nCliente=Cod=10\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .cfop = "6102",
       .colunas = {{"cfop", "5102"}}},
      {.nome = "5102 fora do estado vira 6102",
       .resposta = "Cidade=Cod=3\r\nPais=Cod=1058\r\nCliente=Cod=13\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .colunas = {{"cfop", "6102"}, {"uf", "PR"}, {"insest", "777"}},
       .baseIcms = "100.00"},
      {.nome = "NFC-e sem troca",
       .resposta = "Cidade=Cod=1\r\nPais=Cod=1058\r\nCliente=Cod=10\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .cfop = "6102",
       .modelo = "65",
       .colunas = {{"cfop", "6102"}, {"mod", "65"}, {"ser", "002"}}},
      {.nome = "lista de CFOP na direcao errada",
       .resposta = "Cidade=Cod=3\r\nPais=Cod=1058\r\nCliente=Cod=13\r\nPedSai=ValBru=100\tValLiq=100\t\r\n" + item7,
       .cfop = "5102/5405",
       .recusa = "Nota não gerada",
       .caixaPropria = "O CFOP 5102/5405 inválido para esta operação|Cliente da UF: PR"},
      {.nome = "movimento ja faturado",
       .resposta = kCabecalhoAna + "PedSai=NOTA IMPRESSA\r\n",
       .recusa = "Nota não gerada",
       .caixaPropria = "Venda com nota já emitida."},
      {.nome = "terceira linha errada",
       .resposta = kCabecalhoAna + "PedEnt=ValBru=1\t\r\n",
       .recusa = "Nota não gerada",
       .caixaPropria = "Terceira linha do arquivo tem que ser comando PedSai ou Transfer"},
      {.nome = "despesa de campo invalido",
       .resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\n" + item7 +
                   "DesAdi=NomDes=CodCli\tVal=1\t\r\n",
       .recusa = "Erro ao gerar Nota Fiscal.|Campo de despesa inválido: CodCli"},
      {.nome = "despesa de frete sai do desconto",
       .resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=90\t\r\n" + item7 + "DesAdi=NomDes=ValFre\tVal=4\t\r\n",
       .colunas = {{"valfre", "4.00"}, {"valdes", "6.00"}}},
      {.nome = "produto ausente",
       .resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\nItePedSa=CodMer=99\tQuaVen=1\tValVen=1\t\r\n",
       .recusa = "Erro ao gerar Nota Fiscal.|Produto 99 não encontrado."},
      {.nome = "arquivo vazio",
       .resposta = "",
       .recusa = "Venda não encontrada, verifique na base de dados"},
      {.nome = "cidade sem pais",
       .resposta = "Cidade=Cod=1\r\nCliente=Cod=10\r\n",
       .recusa = "Cadastro da Cidade sem o código do País"},
  };
}

TEST_F(ImportarVendaTeste, TabelaDeRespostas) {
  for (const CasoImportacao& caso : CasosImportacao()) {
    SCOPED_TRACE(caso.nome);
    const int notasAntes = Contar("select count(*) from notfis");
    auto f = std::make_unique<tCadNotFisNew>();
    if (caso.caixaPropria) dialogos.EsperarMensagem(QString::fromUtf8(caso.caixaPropria), 1);
    if (caso.recusa) dialogos.EsperarMensagem(QString::fromUtf8(caso.recusa), 1);
    const int c = Importar(*f, caso.resposta, caso.codPed, caso.cfop, caso.modelo);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(RespostaExiste());
    if (caso.recusa) {
      EXPECT_EQ(c, 0);
      EXPECT_EQ(Contar("select count(*) from notfis"), notasAntes);
      continue;
    }
    ASSERT_GT(c, 0);
    for (const auto& [coluna, esperado] : caso.colunas) {
      const bool dinheiro = QByteArray(coluna).startsWith("val");
      EXPECT_EQ(dinheiro ? Dinheiro(c, coluna) : Nota(c, coluna).trimmed(), QString::fromUtf8(esperado)) << coluna;
    }
    if (caso.itens >= 0) {
      EXPECT_EQ(Contar("select count(*) from itenotfi where cnotfis = $1", {c}), caso.itens);
    }
    if (caso.baseIcms) {
      EXPECT_EQ(Valor("select round(bascal, 2)::text from impnf join itenotfi i on i.cod = impnf.coditenotfis "
                      "where i.cnotfis = $1 and codimp = 1",
                      {c}),
                caso.baseIcms);
    }
    if (caso.pesLiq) {
      EXPECT_EQ(Valor("select round(pesliq, 2)::text from itenotfi where cnotfis = $1", {c}), caso.pesLiq);
    }
    Exec("update notfis set imp = 1");   // printed: the next one may follow
  }
}

TEST_F(ImportarVendaTeste, NumeroSegueUltimoCodigoOuUltimaNota) {
  TIni(QStringLiteral("\\ini\\config.ini")).WriteString("NotaFiscal", "UltimoCodigo", "500");
  const QByteArray resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\n";
  tCadNotFisNew f;
  const int primeira = Importar(f, resposta);
  EXPECT_EQ(Nota(primeira, "cod"), "501");
  EXPECT_EQ(Nota(primeira, "codnumchaace").trimmed().size(), 8);
  Exec("update notfis set cod = 812, imp = 1");
  const int segunda = Importar(f, resposta);
  EXPECT_EQ(Nota(segunda, "cod"), "813");
  // Another series counts apart.
  f.DefinirFaturamento(true, "55", "002");
  Resposta(resposta);
  const int outraSerie = f.ImportarVendaTxt(pastaImp, "1", "5102", "Venda", "15/06/2026", "10:30");
  EXPECT_EQ(Nota(outraSerie, "cod"), "501");
}

// The sales form read sale 1 as not invoiced; another workstation invoices
// it before the answer is imported.  The import locks the sale, refuses on
// the first pass of the run and marks the sale in the note's transaction;
// the services' pass of the same run finds it marked by the first.
TEST_F(ImportarVendaTeste, VendaFaturadaEmOutraEstacaoNaoGeraSegundaNota) {
  MudarDireito("CadNotFis.IgnUltNaoImp", 1);
  Exec("insert into pedsai (cod, codcli, notfisimp) values (1, 10, 0)");
  const QByteArray resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\n";
  struct Caso {
    bool primeira;
    const char* outra;
    int notas;
  } casos[] = {
      {true, "update pedsai set notfisimp = 1 where cod = 1", 0},
      {true, nullptr, 1},
      {false, "update pedsai set notfisimp = 1 where cod = 1", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.primeira << ' ' << (c.outra ? c.outra : "-"));
    for (const char* sql : {"delete from notfismov", "delete from notfis", "update pedsai set notfisimp = 0"}) Exec(sql);
    tCadNotFisNew f;
    if (c.outra) OutraConexao()->ExecSQL(c.outra);
    if (!c.notas) dialogos.EsperarMensagem("Venda já faturada", 1).EsperarMensagem("Nota não gerada", 1);
    f.FaturarVendasNaImportacao(c.primeira);
    const int nota = Importar(f, resposta);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(nota > 0, c.notas == 1);
    EXPECT_EQ(Contar("select count(*) from notfis"), c.notas);
    EXPECT_EQ(Valor("select notfisimp::text from pedsai where cod = 1"), "1");
  }
  // An import the run did not ask for leaves the mark alone.
  Exec("update pedsai set notfisimp = 0");
  tCadNotFisNew f;
  EXPECT_GT(Importar(f, resposta), 0);
  EXPECT_EQ(Valor("select notfisimp::text from pedsai where cod = 1"), "0");
}

TEST_F(ImportarVendaTeste, UltimaNotaNaoImpressaRecusaNaNova) {
  const QByteArray resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\n";
  tCadNotFisNew f;
  const int primeira = Importar(f, resposta);
  ASSERT_GT(primeira, 0);
  dialogos.EsperarMensagem("Última nota não impressa", 1);
  EXPECT_EQ(Importar(f, resposta), 0);
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  MudarDireito("CadNotFis.IgnUltNaoImp", 1);
  EXPECT_GT(Importar(f, resposta), 0);
}

// Another installation's answer: the city, country, customer (a name with
// an apostrophe) and product are written with the codes of the file, and
// a register numbered by the server goes on past them.
TEST_F(ImportarVendaTeste, RespostaDeOutraBaseCriaCadastros) {
  MonitoraReqFat = true;
  // The server writes its answer in Windows-1252.
  const QByteArray resposta = QString::fromUtf8(
      "Cidade=Cod=20\tCid=Joinville\tUf=SC\tCodIbg=4209102\tCodPai=1058\t\r\n"
      "Pais=Cod=1058\tPai=Brasil\t\r\n"
      "Cliente=Cod=30\tRaz=Loja D'Ávila\tEnd=Rua X, 10\tBai=Centro\tCep=89200-000\tCgc=33.444.555/0001-66\t"
      "Ins=999\t\r\n"
      "PedSai=ValBru=50\tValLiq=50\t\r\n"
      "Mercador=Cod=40\tCodBar=900\tMer=Bota\tPesLiq=2\tUni=PR\tCodClaFis=A\t\r\n"
      "ItePedSa=CodMer=40\tQuaVen=2\tValVen=25\t\r\n").toLatin1();
  tCadNotFisNew f;
  f.ImpSai = true;
  const int c = Importar(f, resposta, "1", "5102", "55", false);
  ASSERT_GT(c, 0);
  EXPECT_EQ(Valor("select cid || '/' || uf || '/' || codibg from cidade where cod = 20"), "Joinville/SC/4209102");
  EXPECT_EQ(Valor("select raz || '|' || rua || '|' || codcid from cliente where cod = 30"), "Loja D'Ávila|Rua X, 10|20");
  EXPECT_EQ(Valor("select mer from mercador where cod = 40").trimmed(), "Bota");
  EXPECT_EQ(Nota(c, "cfop"), "6102");
  EXPECT_EQ(Nota(c, "razsoc"), "Loja D'Ávila");
  EXPECT_EQ(Valor("select round(pesliq, 2)::text from itenotfi where cnotfis = $1", {c}), "4.00");
  EXPECT_GT(Valor("insert into cliente (raz) values ('Nova') returning cod").toInt(), 30);
  EXPECT_GT(Valor("insert into cidade (cid) values ('Nova') returning cod").toInt(), 20);
}

// A failure after the transaction began leaves no note and no product of
// the file, while the registers written before it stay.
TEST_F(ImportarVendaTeste, FalhaDesfazNotaEProdutosMantemCadastros) {
  MonitoraReqFat = true;
  const QByteArray resposta =
      "Cidade=Cod=21\tCid=Blumenau\tUf=SC\tCodPai=1058\t\r\n"
      "Pais=Cod=1058\tPai=Brasil\t\r\n"
      "Cliente=Cod=31\tRaz=Eva\tCgc=44.555.666/0001-77\tIns=1\t\r\n"
      "PedSai=ValBru=50\tValLiq=50\t\r\n"
      "Mercador=Cod=41\tCodBar=901\tMer=Luva\t\r\n"
      "ItePedSa=CodMer=41\tQuaVen=1\tValVen=50\t\r\n"
      "ItePedSa=CodMer=98\tQuaVen=1\tValVen=5\t\r\n";
  tCadNotFisNew f;
  f.ImpSai = true;
  dialogos.EsperarMensagem("Produto 98 não encontrado.", 1);
  EXPECT_EQ(Importar(f, resposta, "1", "5102", "55", false), 0);
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 0);
  EXPECT_EQ(Contar("select count(*) from mercador where cod = 41"), 0);
  EXPECT_EQ(Contar("select count(*) from cidade where cod = 21"), 1);
  EXPECT_EQ(Contar("select count(*) from cliente where cod = 31"), 1);
  EXPECT_FALSE(RespostaExiste());
}

// A database whose city codes the server numbers, outside an invoicing and
// on a workstation that does not monitor: told, nothing read or deleted.
TEST_F(ImportarVendaTeste, PortaoRecusaBaseNaoConfigurada) {
  tCadNotFisNew f;
  dialogos.EsperarMensagem("Configurar para Importar", 1);
  EXPECT_EQ(Importar(f, kCabecalhoAna + "PedSai=ValBru=1\tValLiq=1\t\r\n", "1", "5102", "55", false), 0);
  EXPECT_TRUE(RespostaExiste());
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
}

TEST_F(ImportarVendaTeste, SemCidadeDoEmitenteRecusa) {
  GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUF=SC\r\nCidade=Lages\r\n");
  tCadNotFisNew f;
  dialogos.EsperarMensagem("Cidade do Emitente não encontrado no Cadastro de Cidade, cidade: Lages-SC", 1);
  EXPECT_EQ(Importar(f, "Cliente=Cod=10\r\nPedSai=ValBru=1\tValLiq=1\t\r\n"), 0);
  EXPECT_FALSE(RespostaExiste());
}

TEST_F(ImportarVendaTeste, NotaSemParteRecusaSemCaixaFinal) {
  tCadNotFisNew f;
  dialogos.EsperarMensagem("Movimento sem Cliente ou Fornecedor", 1);
  EXPECT_EQ(Importar(f, "Cidade=\r\nPais=\r\nCliente=\r\nPedSai=ValBru=1\t\r\n"), 0);
  EXPECT_FALSE(RespostaExiste());
}

// A purchase answered by the supplier's installation: a received entry
// note whose net value adds the freight; the same note again is refused.
TEST_F(ImportarVendaTeste, NotaRecebidaUmaVez) {
  MonitoraReqFat = true;
  Exec("insert into forneced (cod, raz, cgc, ins, codcid) values (5, 'Fornecedora', '55.666.777/0001-88', '55', 1)");
  const QByteArray resposta =
      "Cidade=\r\nPais=\r\nForneced=Cod=5\tRaz=Fornecedora\tCgc=55.666.777/0001-88\tIns=55\t\r\n"
      "PedEnt=NumNot=123\tDat=10/06/2026\tCod=77\tValBru=100\tValDes=5\tValFre=10\t\r\n"
      "Mercador=Cod=7\r\nItePedEn=CodMer=7\tQuaVen=1\tValVen=100\t\r\n"
      "ImpPedEn=CodImp=1\tBasCal=100\tAli=7\tValImp=7\tCodSitTri=0\t\r\n";
  tCadNotFis f;
  f.ProTer = "T";
  f.ImpSai = false;
  const int c = Importar(f, resposta, "#5", "1102", "55", false);
  ASSERT_GT(c, 0);
  EXPECT_EQ(Nota(c, "cod"), "123");
  EXPECT_EQ(Nota(c, "ent"), "1");
  EXPECT_EQ(Nota(c, "clifor"), "F");
  EXPECT_EQ(Nota(c, "rom").trimmed(), "77");
  EXPECT_EQ(Nota(c, "datemi"), "2026-06-10");
  EXPECT_EQ(Dinheiro(c, "valliq"), "105.00");
  EXPECT_EQ(Valor("select round(ali, 2)::text || '/' || round(valimp, 2)::text from impnf"), "7.00/7.00");
  dialogos.EsperarMensagem("Nota 123 já foi importada.", 1).EsperarMensagem("Nota não gerada", 1);
  EXPECT_EQ(Importar(f, resposta, "#5", "1102", "55", false), 0);
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
}

// The older form's rules, as rows: registers only located on a monitoring
// workstation; an item's own CFOP sets the direction of the note and its
// fiscal stock; the unprinted last note offered for deletion.
struct CasoAntiga {
  const char* nome;
  bool antiga;
  const char* esperadoCliente;   // the customer's name after the import
  const char* ent;               // NFC-e item with CFOP 1202: the note's direction
  const char* estoque;           // and the product's fiscal stock
};

TEST_F(ImportarVendaTeste, RegrasDaFormaAntiga) {
  MonitoraReqFat = true;
  const CasoAntiga casos[] = {
      {"nova grava o cadastro e sai do estoque", false, "Ana Nova", "0", "-1.00"},
      {"antiga so localiza e entra no estoque", true, "Ana Ltda", "1", "1.00"},
  };
  for (const CasoAntiga& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Exec("update cliente set raz = 'Ana Ltda' where cod = 10");
    Exec("update mercador set estfis = 0");
    const QByteArray resposta =
        "Cidade=Cod=1\tCid=Campinas\tUf=SP\tCodPai=1058\t\r\nPais=Cod=1058\tPai=Brasil\t\r\n"
        "Cliente=Cod=10\tRaz=Ana Nova\tCgc=11.222.333/0001-81\tIns=123\tEnd=Rua A\tBai=Vila\t\r\n"
        "PedSai=ValBru=1\tValLiq=1\t\r\nItePedSa=CodMer=7\tQuaVen=1\tValVen=1\t\r\n";
    std::unique_ptr<FormNotaFiscal> f;
    if (caso.antiga) f = std::make_unique<tCadNotFis>();
    else f = std::make_unique<tCadNotFisNew>();
    f->ImpSai = true;
    const int c = Importar(*f, resposta, "1", "1202", "65", false);
    ASSERT_GT(c, 0);
    EXPECT_EQ(Valor("select raz from cliente where cod = 10"), caso.esperadoCliente);
    EXPECT_EQ(Nota(c, "ent"), caso.ent);
    EXPECT_EQ(Valor("select round(estfis, 2)::text from mercador where cod = 7"), caso.estoque);
    for (const char* tabela : {"impnf", "itenotfi", "notfismov", "notfis"}) Exec(QStringLiteral("delete from ") + tabela);
  }
}

TEST_F(ImportarVendaTeste, FormaAntigaPerguntaAntesDeExcluirUltimaNaoImpressa) {
  const QByteArray resposta = kCabecalhoAna + "PedSai=ValBru=100\tValLiq=100\t\r\n";
  {
    tCadNotFisNew nova;
    ASSERT_GT(Importar(nova, resposta), 0);   // number 1, not printed
  }
  tCadNotFis f;
  f.DefinirFaturamento(true, "55", "001");
  f.FormShow();
  dialogos.EsperarMensagem("Deseja excluí-la", 2).EsperarMensagem("Última nota não impressa", 1);
  EXPECT_EQ(Importar(f, resposta), 0);
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  dialogos.EsperarMensagem("Deseja excluí-la", 1);
  const int c = Importar(f, resposta);
  ASSERT_GT(c, 0);
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  EXPECT_EQ(Nota(c, "cod"), "1");
}

TEST_F(ImportarVendaTeste, BuscarPedidoDesabilitado) {
  tCadNotFisNew f;
  f.DefinirFaturamento(true, "55", "001");
  f.Show();
  dialogos.EsperarMensagem("Essa rotina foi desabilitada por questoes de compatibilidade", 1);
  f.BuscarPedido1->trigger();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Rotina desabilitada");
}

}  // namespace
