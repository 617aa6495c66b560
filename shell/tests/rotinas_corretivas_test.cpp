// test-label: db
// The corrective routines: through the start-up on an installation whose
// dictionary still has the old shapes (a new installation, a second start,
// invoicing switched on later, a loader that fails), and on fixtures of the
// old files and tables each fix meets.
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

#include "business/estoque.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/corretivas/carregadores_referencia.h"
#include "shell/corretivas/declarar_campo.h"
#include "shell/corretivas/rotinas_corretivas.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "testsupport/outra_estacao.h"

namespace {
// The user's part of an installation made by an older version: the tables
// the one-time fixes extend, in their old shape.
const char* const ParteAntiga =
    "[tabelas]\r\ncliente=Clientes\r\nHisCob=Histórico de Cobrança\r\nOpeProMe=Operações\r\n"
    "carcobcc=Carteiras\r\nmercador=Mercadorias\r\nOrc=Orçamentos\r\nnotfis=Notas Fiscais\r\n"
    "[cliente.campos]\r\nCod=autoinc*\r\nRaz=character(40)\r\nFan=character(30)\r\nNumFicGui=character(10)\r\n"
    "[HisCob.campos]\r\nCod=autoinc*\r\nCodRec=integer\r\n"
    "[OpeProMe.campos]\r\nCod=autoinc*\r\n"
    "[carcobcc.campos]\r\nCod=autoinc*\r\n"
    "[mercador.campos]\r\nCod=autoinc*\r\nMer=character(40)\r\nCodEspSubTri=character(10)\r\nCodBar=character(20)\r\nativo=integer\r\n"
    "[Orc.campos]\r\nCod=autoinc*\r\n"
    "[notfis.campos]\r\nCod=integer*\r\nMod=character(2)*\r\nSer=character(3)*\r\n";

// Every key of the fix record a new installation with sales and invoicing
// writes on its first start.
const QStringList ChavesUmaVez = {"TipMar.campos", "HisCobBlob",      "CidEXterior", "opeprome.obs", "DiaBai",
                                  "CadPedSaiDesVen", "CabImpDre",     "Banco10",     "DeletarCampoTel",
                                  "ManRef",        "FormatoCest2",    "DRE4",        "TamCamFicGui",
                                  "TamCamFicGuiTel", "IndCli",        "PesVolObr1",  "OrcHor",
                                  "CgcEmiNf3",     "CodNumChaAce",    "DevAutQua"};

// A 44-digit access key: state, year-month, CNPJ, model, series, number,
// emission kind, numeric code, check digit.
QString ChaveAcesso(const QString& modelo, const QString& serie, const QString& numero, const QString& codigo) {
  return "35" "2001" "12345678000195" + modelo + serie + numero + "1" + codigo + "0";
}

void Gravar(const QString& caminho, const QByteArray& conteudo) {
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
}

QByteArray Ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> Arquivos(const QString& pasta) {
  QMap<QString, QByteArray> todos;
  QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    todos[f] = Ler(f);
  }
  return todos;
}

QString Correcao(const QString& chave) {
  return TPerfil("\\ini\\config.ini").ReadString("Correcoes5.2", chave);
}

class CorretivasInicio : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    if (HasFatalFailure()) return;
    // The old part declares its own shapes of these shipped tables.
    conexao->ExecSQL("drop table if exists notfis, mercador");
    carregadoresAnteriores = CarregadoresReferenciaAtuais();
    CarregadoresReferenciaAtuais().NcmNbs = [this] { ++cargasNcm; };
    Gravar(pasta.Arquivo("ini/tabger.ini"), ParteAntiga);
    Gravar(pasta.Arquivo("NFe/NFe.ini"), "[Emitente]\r\ncnpj=12.345.678/0001-95\r\n");
    Modulos(true);
  }
  void TearDown() override {
    CarregadoresReferenciaAtuais() = carregadoresAnteriores;
    UsaCreditoCliente = false;
    JanelaPrograma::TearDown();
  }
  void Modulos(bool notaFiscal) {
    TPerfil config("\\ini\\config.ini");
    config.WriteString("Instalacao.0", "Financeiro", "1");
    config.WriteString("Instalacao.0", "Vendas", "1");
    config.WriteString("Instalacao.0", "NotaFiscal", notaFiscal ? "1" : "0");
  }
  bool Reiniciar() {
    Encerrar();
    ++loginsAceitos;
    return Iniciar();
  }
  // The rows of the tables the routine may write, as row versions: any
  // insert, update or delete changes them.
  QString VersoesLinhas() {
    QString todas;
    for (const char* t : {"banco", "cidade", "cadastro", "acesso", "config", "notfis", "mercador"})
      todas += Texto(QString("select coalesce(string_agg(xmin::text || ctid::text, ',' order by ctid), '') from %1")
                         .arg(t)) + ";";
    return todas;
  }
  QString Colunas() {
    return Texto("select string_agg(table_name || '.' || column_name || ':' || data_type, ',' "
                 "order by table_name, column_name) from information_schema.columns where table_schema = 'public'");
  }

  DialogosRoteiro dialogos;
  CarregadoresReferencia carregadoresAnteriores;
  int cargasNcm = 0;
};

TEST_F(CorretivasInicio, InstalacaoNovaCorrigeTudoUmaVezEASegundaPartidaSoLe) {
  ASSERT_TRUE(Iniciar());
  for (const QString& chave : ChavesUmaVez) EXPECT_FALSE(Correcao(chave).isEmpty()) << chave.toStdString();
  EXPECT_EQ(Correcao("CabImpDre"), "28/06/2019");
  EXPECT_EQ(TPerfil("\\ini\\config.ini").ReadSection("Correcoes5.2").size(), ChavesUmaVez.size());
  // What the fixes declared reached the database in the same start.
  EXPECT_EQ(Texto("select data_type from information_schema.columns where table_name = 'hiscob' and column_name = 'his'"),
            "bytea");
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'cliente' and "
                   "column_name = 'codtipmar'"),
            1);
  for (const char* nova : {"tipmar", "demresexe", "agenacpet", "pesvolobr", "prosecmer", "propat", "pat"})
    EXPECT_EQ(Contar(QString("select count(*) from pg_tables where tablename = '%1'").arg(nova)), 1) << nova;
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'placon' and "
                   "column_name in ('codorddre', 'coddemresexe')"),
            2);
  EXPECT_EQ(Texto("select trim(ban) from banco where cod = 10"), "Credicoamo");
  EXPECT_EQ(Contar("select count(*) from cidade where cid = 'EXTERIOR' and codibg = 9999999"), 1);
  EXPECT_EQ(TPerfil("\\ini\\tabgui.ini").ReadString("cliente.campos", "NumFicGui"), "character(14)");
  EXPECT_EQ(TPerfil("\\ini\\tabelas.ini").ReadString("cliente.indices", "Raz"), "2");
  EXPECT_EQ(cargasNcm, 1);

  QMap<QString, QByteArray> antes, depois;
  long long comandos = -1;
  QString linhasAntes, linhasDepois, colunasAntes, colunasDepois;
  const EtapasInicio::Etapa rotinas = EtapasInicioAtuais().RotinasCorretivas;
  EtapasInicioAtuais().RotinasCorretivas = [&](QMainWindow& j) {
    antes = Arquivos(pasta.Caminho());
    linhasAntes = VersoesLinhas();
    colunasAntes = Colunas();
    const long long inicio = Conexao->ComandosEnviados();
    rotinas(j);
    comandos = Conexao->ComandosEnviados() - inicio;
    depois = Arquivos(pasta.Caminho());
    linhasDepois = VersoesLinhas();
    colunasDepois = Colunas();
  };
  ASSERT_TRUE(Reiniciar());
  EXPECT_EQ(depois.keys(), antes.keys());
  for (auto it = antes.cbegin(); it != antes.cend(); ++it) EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
  EXPECT_EQ(linhasDepois, linhasAntes);
  EXPECT_EQ(colunasDepois, colunasAntes);
  // The lock, the catalogue, the option of customer credit, the check
  // for duplicated permission keys, the fixed bank-entry types, the fixed
  // cash types (its table looked up, then an insert that finds every row)
  // and the look-up of the stock tables' product indexes: nothing written.
  EXPECT_GE(comandos, 1);
  EXPECT_LE(comandos, 12);
  EXPECT_EQ(cargasNcm, 2);   // the NCM/NBS load runs at every start
  for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << p.titulo.toStdString() << ": " << p.texto.toStdString();
}

// Invoicing off: its steps wait, with their keys unwritten, and run on the
// first start with it on: the issuer's CNPJ on old invoices, and the
// numeric codes read from the archived files' access keys.
TEST_F(CorretivasInicio, SemNotaFiscalOsPassosDelaEsperamAteElaSerLigada) {
  Modulos(false);
  ASSERT_TRUE(Iniciar());
  for (const char* chave : {"PesVolObr1", "CgcEmiNf3", "CodNumChaAce"}) EXPECT_TRUE(Correcao(chave).isEmpty()) << chave;
  EXPECT_FALSE(Correcao("Banco10").isEmpty());
  EXPECT_EQ(cargasNcm, 0);
  EXPECT_TRUE(TPerfil("\\ini\\tabelas.ini").ReadString("notfis.Campos", "CodNumChaAce").isEmpty());
  EXPECT_TRUE(TPerfil("\\ini\\tabelas.ini").ReadString("tabelas", "PesVolObr").isEmpty());
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'notfis' and "
                   "column_name in ('cgcemi', 'codnumchaace')"),
            0);

  Executar("insert into notfis (cod, mod, ser) values (123, '55', '001'), (124, '55', '001'), (77, '65', '001'), "
           "(123, '65', '001')");
  const QString nfe = pasta.Arquivo("DB/xml/nfe/");
  const QString nfce = pasta.Arquivo("DB/xml/nfce/");
  Gravar(nfe + "NFe" + ChaveAcesso("55", "001", "000000123", "87654321") + "-nfe.xml", "<x/>");
  Gravar(nfe + "NFe" + ChaveAcesso("55", "001", "000000124", "00000124") + "-nfe.xml", "<x/>");   // code = number
  Gravar(nfe + "NFe" + ChaveAcesso("55", "001", "000000124", "1111111A") + ".xml", "<x/>");       // not digits
  Gravar(nfe + "NFe" + ChaveAcesso("55", "001", "000000124", "22222222") + ".txt", "<x/>");       // not xml
  Gravar(nfce + "NFce" + ChaveAcesso("65", "001", "000000077", "55555555") + ".xml", "<x/>");

  Modulos(true);
  ASSERT_TRUE(Reiniciar());
  for (const char* chave : {"PesVolObr1", "CgcEmiNf3", "CodNumChaAce"}) EXPECT_FALSE(Correcao(chave).isEmpty()) << chave;
  EXPECT_EQ(cargasNcm, 1);
  EXPECT_EQ(Texto("select string_agg(cod || '/' || mod || ':' || coalesce(trim(codnumchaace), '-') || ':' || "
                  "coalesce(trim(cgcemi), '-'), ' ' order by mod, cod) from notfis"),
            "123/55:87654321:12345678000195 124/55:-:12345678000195 77/65:55555555:12345678000195 "
            "123/65:-:12345678000195");
}

// A failing unguarded step ends the routine: its error is shown by the
// error translation, the rest waits for the next start, the start-up goes on.
// The recount's indexes on the product column: a database without them
// gets them at the start; a table another workstation holds makes the step
// give up on it after its lock timeout, the other tables get theirs and the
// start goes on; the next start makes the one left.
TEST_F(CorretivasInicio, IndicesDaRecontagemNaPartidaEComTabelaPresa) {
  const QStringList colunas = {"itepeden.codmer", "itepedsa.codmer", "itetrode.codmer", "itedevco.codmer",
                               "itevenco.codmer", "itedifes.codmer", "itereqma.codmer", "itetra.codmer",
                               "commerpr.codmersla", "iteest.codmer", "itenotfi.codmer"};
  // The columns above that lead an index of their table.
  const auto indexadas = [&] {
    return Texto("select coalesce(string_agg(t.relname || '.' || a.attname, ',' order by t.relname), '') "
                 "from pg_index x join pg_class t on t.oid = x.indrelid "
                 "join pg_attribute a on a.attrelid = t.oid and a.attnum = x.indkey[0] "
                 "where t.relname || '.' || a.attname = any('{" + colunas.join(',') + "}'::text[])");
  };
  QStringList todas = colunas;
  todas.sort();
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(indexadas(), todas.join(','));

  // An older database without them.
  for (const QString& c : colunas) Executar("drop index if exists " + QString(c).replace('.', '_'));
  EXPECT_EQ(indexadas(), "");
  ASSERT_TRUE(Reiniciar());
  EXPECT_EQ(indexadas(), todas.join(','));

  // The sales items held by another workstation's open transaction.
  Executar("drop index itepedsa_codmer");
  Executar("drop index itenotfi_codmer");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("lock table itepedsa in row exclusive mode");
  ASSERT_TRUE(Reiniciar());
  QStringList semVendas = todas;
  semVendas.removeAll("itepedsa.codmer");
  EXPECT_EQ(indexadas(), semVendas.join(','));
  EXPECT_EQ(ExecutarPg(*Conexao, "show lock_timeout").Texto(0, 0), "0");
  outra->Rollback();
  ASSERT_TRUE(Reiniciar());
  EXPECT_EQ(indexadas(), todas.join(','));
  for (const auto& p : dialogos.Pedidos()) ADD_FAILURE() << p.titulo.toStdString() << ": " << p.texto.toStdString();
}

TEST_F(CorretivasInicio, PassoLivreQueFalhaEncerraAsRotinasEAPartidaSegue) {
  CarregadoresReferenciaAtuais().NcmNbs = [] { throw std::runtime_error("Tabela IBPT ilegível"); };
  dialogos.EsperarMensagem("Tabela IBPT ilegível", 1);
  EXPECT_TRUE(Iniciar());
  EXPECT_FALSE(Correcao("CabImpDre").isEmpty());   // before the failing load
  EXPECT_TRUE(Correcao("Banco10").isEmpty());      // after it
  EXPECT_EQ(Contar("select count(*) from banco where cod = 10"), 0);

  CarregadoresReferenciaAtuais().NcmNbs = [] {};
  ASSERT_TRUE(Reiniciar());
  EXPECT_FALSE(Correcao("Banco10").isEmpty());
}

// Doubled stock rows keep the unique pair waiting; they are written to the
// log at every start and told once, with their count, to user 1 only.
TEST_F(CorretivasInicio, EstoqueDuplicadoNoLogEAvisadoUmaVezAoUsuario1) {
  Executar("insert into iteest (codest, codmer, estest, estatu) values "
           "(1, 7, 5, 5), (1, 7, 3, 3), (2, 9, 1, 1), (2, 9, 1, 1), (1, 8, 1, 1)");
  auto avisos = [this] {
    int n = 0;
    for (const auto& p : dialogos.Pedidos()) n += p.titulo == QStringLiteral("Estoque duplicado");
    return n;
  };
  codigoLogin = QStringLiteral("2");
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(avisos(), 0);
  EXPECT_TRUE(QString::fromUtf8(Ler(pasta.Arquivo("ini/log.ini"))).contains("1:7 (2), 2:9 (2)"));

  codigoLogin = QStringLiteral("1");
  dialogos.EsperarMensagem("2 produto(s) têm mais de uma linha de estoque no mesmo local", 1);
  ASSERT_TRUE(Reiniciar());
  EXPECT_EQ(avisos(), 1);
  ASSERT_TRUE(Reiniciar());
  EXPECT_EQ(avisos(), 1);
  EXPECT_EQ(Contar("select count(*) from pg_indexes where indexname = 'iteest_local_produto'"), 0);
}

// The routines run on their own, on fixtures made for each fix.
class CorretivasTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos->Financeiro = true;
    IncorporarArquivosIni("Fin,Ven,NF");
    QLabel tabela, campo;
    ConferirTabelas("", true, &tabela, &campo, "");
  }
  void TearDown() override {
    UsaCreditoCliente = false;
    BancoTeste::TearDown();
  }
  // A table the dictionary declares, created here as the old version left it.
  void TabelaAntiga(const QString& tabela, const QString& campos, const QStringList& comandos) {
    TPerfil tabelas("\\ini\\tabelas.ini");
    tabelas.WriteString("tabelas", tabela, tabela);
    tabelas.EraseSection(tabela + ".campos");
    for (const QString& c : campos.split(','))
      tabelas.WriteString(tabela + ".campos", c.section('=', 0, 0), c.section('=', 1));
    Executar("drop table if exists " + tabela);
    for (const QString& sql : comandos) Executar(sql);
  }
  QString Ini(const QString& arquivo) { return QString::fromUtf8(Ler(pasta.Arquivo("ini/" + arquivo))); }

  PastaTeste pasta;
  ModulosTeste modulos;
  DialogosRoteiro dialogos;
};

// The purchase-order item quantity becomes ordered and received quantities
// in one transaction: a failure before the drop keeps the old column and
// leaves the dictionary as it was.
TEST_F(CorretivasTeste, QuantidadeDoItemDaOrdemDeCompraDivididaOuMantidaNaFalha) {
  const struct {
    const char* tipoQua;
    const char* valor;
    bool divide;
  } casos[] = {{"numeric", "5", true}, {"character(10)", "'cinco'", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipoQua);
    TPerfil("\\ini\\tabven.ini").DeleteKey("IteOrdCom.Campos", "QuaPed");
    TabelaAntiga("IteOrdCom", "Cod=autoinc*,Qua=" + QString(caso.tipoQua),
                 {QString("create table iteordcom (cod serial primary key, qua %1)").arg(caso.tipoQua),
                  QString("insert into iteordcom (qua) values (%1)").arg(caso.valor)});
    TabelaAntiga("ItePedEn", "Cod=autoinc*", {"create table itepeden (cod serial primary key)"});
    RotinasCorretivas();
    const QString colunas = Texto("select string_agg(column_name, ',' order by ordinal_position) from "
                                  "information_schema.columns where table_name = 'iteordcom'");
    if (caso.divide) {
      EXPECT_EQ(colunas, "cod,quaped,quaent,coditeordcom");
      EXPECT_EQ(Texto("select quaped || '/' || quaent from iteordcom"), "5/5");
      EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'itepeden' and "
                       "column_name = 'coditeordcom'"),
                1);
      EXPECT_EQ(TPerfil("\\ini\\tabven.ini").ReadString("IteOrdCom.Campos", "QuaPed"), "numeric");
      EXPECT_FALSE(TPerfil("\\ini\\tabelas.ini").ValueExists("IteOrdCom.Campos", "Qua"));
    } else {
      EXPECT_EQ(colunas, "cod,qua");
      EXPECT_EQ(Texto("select trim(qua) from iteordcom"), "cinco");
      EXPECT_TRUE(TPerfil("\\ini\\tabven.ini").ReadString("IteOrdCom.Campos", "QuaPed").isEmpty());
      EXPECT_TRUE(TPerfil("\\ini\\tabelas.ini").ValueExists("IteOrdCom.Campos", "Qua"));
    }
  }
}

// An older database kept the automatic return's quantity whole: the routine
// makes it numeric once, keeping the rows, and fractions then fit.
TEST_F(CorretivasTeste, QuantidadeDaDevolucaoAutomaticaFicaNumerica) {
  Executar("drop table if exists devaut");
  Executar("create table devaut (cod serial primary key, codmersla integer, codmermas integer, qua integer)");
  Executar("insert into devaut (codmersla, codmermas, qua) values (1, 2, 3)");
  RotinasCorretivas();
  EXPECT_EQ(Texto("select data_type from information_schema.columns where table_name = 'devaut' and "
                  "column_name = 'qua'"),
            "numeric");
  Executar("insert into devaut (codmersla, codmermas, qua) values (1, 2, 0.25)");
  EXPECT_EQ(Texto("select string_agg(qua::text, ',' order by cod) from devaut"), "3,0.25");
  EXPECT_EQ(TPerfil("\\ini\\config.ini").ReadString("Correcoes5.2", "DevAutQua"), "Ok");
}

TEST_F(CorretivasTeste, PesquisasCorrigidasEConfiguracaoInvalidaAvisada) {
  Gravar(pasta.Arquivo("ini/find.ini"),
         "[Cli]\r\nindice=Cliente.Cod,Cliente.Raz;Fan\r\n"
         "[Ven]\r\nindice=vendedor.cod,nom;vendedor.ape,vendedor.ape;x\r\n"
         "[mer]\r\nindice=cod\r\nCampo4=mercador.estoque|10|Estoque\r\nCampo6=mercador.ativo\r\n");
  dialogos.EsperarMensagem("telas de localização. Comando: Ven", 1).EsperarMensagem("Comando: Ven", 1);
  RotinasCorretivas();
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Configuração Inválida");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 4);
  TPerfil find("\\ini\\find.ini");
  EXPECT_EQ(find.ReadString("Cli", "indice"), "cliente.cod,cliente.raz;cliente.fan");
  EXPECT_EQ(find.ReadString("Ven", "indice"), "vendedor.cod,nom;vendedor.ape,vendedor.ape;x");
  EXPECT_EQ(find.ReadString("mer", "Campo4"), "iteest.EstEst||  Estoque|#,##0.00");
  EXPECT_EQ(find.ReadString("mer", "Campo6"), "mercador.marluc|0||#,##0.00");
  EXPECT_EQ(find.ReadString("mer", "Campo7"), "mercador.valcus|0||#,##0.00");
  EXPECT_EQ(find.ReadString("mer", "Campo8"), "mercador.ativo");
}

// An installation assembled before the code links and the code boxes'
// look-ups shipped gains the missing ones, in the module part and in the
// assembled file (the material requisition's links among them); a link it
// has for the field under another name, and a look-up section it changed,
// stay as they are.
TEST_F(CorretivasTeste, LigacoesEPesquisasDosCodigosSoOQueFalta) {
  for (const char* arquivo : {"\\ini\\tabelas.ini", "\\ini\\tabFin.ini"}) {
    TPerfil dic(QString::fromLatin1(arquivo));
    dic.EraseSection("pagar.relacionamentos");
    dic.WriteString("pagar.relacionamentos", "Empresa", "Categori.Cod=pagar.CodCat|Cat");
  }
  for (const char* arquivo : {"\\ini\\tabelas.ini", "\\ini\\tabVen.ini"})
    TPerfil(QString::fromLatin1(arquivo)).EraseSection("ReqMat.relacionamentos");
  // The purchase-order look-up as an earlier start-up wrote it: no table.
  Gravar(pasta.Arquivo("ini/find.ini"), "[Cli]\r\nNomeCampo=CODCLI\r\nTabela=cliente\r\nCaption=Meus Clientes\r\n"
                                        "[OrdCom]\r\nCampo5=ordcom.numped|10|Pedido\r\n");
  RotinasCorretivas();
  for (const char* arquivo : {"\\ini\\tabelas.ini", "\\ini\\tabFin.ini"}) {
    TPerfil dic(QString::fromLatin1(arquivo));
    EXPECT_EQ(dic.ReadString("pagar.relacionamentos", "forneced"), "forneced.Cod=pagar.CodFor|Raz") << arquivo;
    EXPECT_EQ(dic.ReadSection("pagar.relacionamentos"), (QStringList{"Empresa", "forneced"})) << arquivo;
  }
  for (const char* arquivo : {"\\ini\\tabelas.ini", "\\ini\\tabVen.ini"}) {
    TPerfil dic(QString::fromLatin1(arquivo));
    EXPECT_EQ(dic.ReadSection("ReqMat.relacionamentos"), (QStringList{"CenCus", "PlaCon", "Trecho", "SubEmp"}))
        << arquivo;
    EXPECT_EQ(dic.ReadString("ReqMat.relacionamentos", "Trecho"), "Trecho.cod=ReqMat.CodTre|Tre") << arquivo;
  }
  TPerfil find("\\ini\\find.ini");
  EXPECT_EQ(find.ReadString("Cli", "Caption"), "Meus Clientes");
  EXPECT_EQ(find.ReadString("Cli", "SQL"), "");
  EXPECT_EQ(find.ReadString("For", "Tabela"), "forneced");
  EXPECT_EQ(find.ReadString("For", "NomeCampo"), "CODFOR,CODFORCOM,CODTRA,CODTRAINS");
  EXPECT_EQ(TPerfil("\\ini\\finFin.ini").ReadString("For", "Caption"), "Encontrar Fornecedores");
  EXPECT_EQ(find.ReadString("OrdCom", "Tabela"), "OrdCom");
  EXPECT_EQ(find.ReadString("OrdCom", "Caption"), "Encontrar Ordens de Compra");
}

TEST_F(CorretivasTeste, CampoDaFichaDaGuiaMaisLargoSoOndeEstaNaTela) {
  Gravar(pasta.Arquivo("ini/telas.ini"),
         "[cadcligen.layout]\r\neNumFicGui=10,20,30,21,1\r\neCod=1,2,3,4,5\r\n[cadpedsai.layout]\r\neCod=1,2,3,4,5\r\n");
  RotinasCorretivas();
  EXPECT_EQ(Ini("telas.ini"),
            "[cadcligen.layout]\r\neNumFicGui=10,20,70,21,1\r\neCod=1,2,3,4,5\r\n[cadpedsai.layout]\r\neCod=1,2,3,4,5\r\n");
  EXPECT_EQ(Correcao("TamCamFicGuiTel"), "Ok");
}

// Days more than 300 days old go, 20 per start, in file order.
TEST_F(CorretivasTeste, LogDeErrosPerdeVinteDiasAntigosPorPartida) {
  const QDate hoje = Relogio::Hoje();
  QByteArray log;
  auto dia = [](const QDate& d) { return d.toString("dd/MM/yyyy"); };
  for (int i = 0; i < 50; ++i) log += "[" + dia(hoje.addDays(-400 - i)).toUtf8() + "]\r\nx=erro\r\n";
  log += "[" + dia(hoje.addDays(-300)).toUtf8() + "]\r\nx=erro\r\n[" + dia(hoje).toUtf8() + "]\r\nx=erro\r\n";
  log += "[nao e data]\r\nx=erro\r\n";
  Gravar(pasta.Arquivo("ini/log.ini"), log);
  RotinasCorretivas();
  QStringList secoes = TPerfil("\\ini\\log.ini").ReadSections();
  ASSERT_EQ(secoes.size(), 33);
  EXPECT_EQ(secoes.first(), dia(hoje.addDays(-420)));
  EXPECT_EQ(secoes.mid(30), QStringList({dia(hoje.addDays(-300)), dia(hoje), "nao e data"}));
  RotinasCorretivas();
  EXPECT_EQ(TPerfil("\\ini\\log.ini").ReadSections().size(), 13);
}

TEST_F(CorretivasTeste, CestFormatadoComPontos) {
  Executar("drop table if exists mercador");   // a shape of its own in place of the shipped one
  Executar("create table mercador (cod serial primary key, codespsubtri character(10))");
  Executar("insert into mercador (codespsubtri) values ('ABCDEFG'), ('12.345.67'), ('12 345-67'), (null), ('')");
  RotinasCorretivas();
  EXPECT_EQ(Texto("select string_agg(coalesce(trim(codespsubtri), '-'), ' ' order by cod) from mercador"),
            "AB.CDE.FG 12.345.67 12.345.67 - ");
  EXPECT_EQ(Correcao("FormatoCest2"), "Ok");
}

TEST_F(CorretivasTeste, SemAColunaDoCestAFormatacaoEspera) {
  Executar("alter table mercador drop column if exists codespsubtri");   // the shipped products have it
  RotinasCorretivas();
  EXPECT_TRUE(Correcao("FormatoCest2").isEmpty());
  EXPECT_EQ(Correcao("DRE4"), "Ok");
}

// Stock rows doubled by an older version are left as they were (no rule
// tells their true quantity) and the unique pair waits; once they are
// mended it is made, and two first movements of a product at two
// workstations then make one row.
TEST_F(CorretivasTeste, EstoqueUnicoPorLocalEProduto) {
  const QString indice = "select count(*) from pg_indexes where indexname = 'iteest_local_produto'";
  const QString linhas = "select string_agg(codest || ':' || codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' "
                         "order by codmer, cod) from iteest";
  Executar("insert into iteest (codest, codmer, estest, estatu) values (1, 7, 5, 5), (1, 7, 3, 3), (1, 8, 1, 1)");
  RotinasCorretivas();
  EXPECT_EQ(Contar(indice), 0);
  EXPECT_EQ(Texto(linhas), "1:7:5/5 1:7:3/3 1:8:1/1");

  Executar("delete from iteest where estest = 3");
  RotinasCorretivas();
  EXPECT_EQ(Contar(indice), 1);

  const int estoque = CodEstoqueAtual;
  CodEstoqueAtual = 1;
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("insert into iteest (codest, codmer, estest, estatu) values (1, 9, 2, 2)");
  bool movido = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { movido = BaixarEstoqueItem("9", false, Decimal(3), true, true); }));
  CodEstoqueAtual = estoque;
  EXPECT_TRUE(movido);
  EXPECT_EQ(Texto(linhas), "1:7:5/5 1:8:1/1 1:9:5/5");
}

TEST_F(CorretivasTeste, DeclararCampo) {
  Executar("create table avulsa (cod serial primary key)");
  const struct {
    const char* tabela;
    const char* campo;
    bool tabelas;   // tabelas.ini gets the field
    bool parte;     // tabFin.ini gets it
  } casos[] = {
      {"avulsa", "nome", true, false},   // a table of the database that no part declares
      {"inexistente", "nome", false, false},
      {"Pais", "Sigla", true, true},     // declared by the finance part
      {"banco", "Ban", false, false},    // column and key present: nothing, not even a retype
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tabela);
    TPerfil("\\ini\\tabelas.ini").WriteString("geral", "conferido", "1");
    const QString tabelasAntes = Ini("tabelas.ini"), parteAntes = Ini("tabFin.ini");
    DeclararCampo(caso.tabela, caso.campo, "Rótulo", "", "char(40)");
    TPerfil tabelas("\\ini\\tabelas.ini");
    const QString secao = QString(caso.tabela) + ".Campos";
    if (caso.tabelas) {
      EXPECT_EQ(tabelas.ReadString(secao, caso.campo), "character(40)");
      EXPECT_EQ(tabelas.ReadString(QString(caso.tabela) + ".DisplayLabel", caso.campo), "Rótulo");
      EXPECT_EQ(tabelas.ReadString("geral", "conferido"), "0");
    } else {
      EXPECT_EQ(Ini("tabelas.ini"), tabelasAntes);
    }
    if (caso.parte)
      EXPECT_EQ(TPerfil("\\ini\\tabFin.ini").ReadString(secao, caso.campo), "character(40)");
    else
      EXPECT_EQ(Ini("tabFin.ini"), parteAntes);
  }
}

// A column declared without a caption keeps the caption the shipped
// dictionary gives it; with no caption there, the key is written empty.
TEST_F(CorretivasTeste, DeclararCampoSemRotuloNaoApagaOQueODicionarioTem) {
  TPerfil tabelas("\\ini\\tabelas.ini");
  tabelas.WriteString("Pais.DisplayLabel", "Sigla", "Sigla do País");
  DeclararCampo("Pais", "Sigla", "", "", "char(3)");
  DeclararCampo("Pais", "Nome2", "", "", "char(40)");
  TPerfil depois("\\ini\\tabelas.ini");
  EXPECT_EQ(depois.ReadString("Pais.Campos", "Sigla"), "character(3)");
  EXPECT_EQ(depois.ReadString("Pais.DisplayLabel", "Sigla"), "Sigla do País");
  EXPECT_EQ(depois.ReadString("Pais.Campos", "Nome2"), "character(40)");
  EXPECT_TRUE(depois.ReadSection("Pais.DisplayLabel").contains("Nome2"));
}

// A second workstation waits for the first one's routines, shown on its
// splash, and then finds the fixes done.
TEST_F(CorretivasTeste, SegundaEstacaoEsperaEPulaOQueAPrimeiraFez) {
  std::unique_ptr<TConexao> primeira = OutraConexao("PRIMEIRA-ana");
  const QString bloqueio = QString("(%1, %2)").arg(ClasseBloqueioCorretivas).arg(ObjetoBloqueioCorretivas);
  primeira->ExecSQL("select pg_advisory_lock" + bloqueio);
  std::atomic<bool> esperou{false};
  const QString config = pasta.Arquivo("ini/config.ini");
  std::thread outra([&] {
    for (int i = 0; i < 200 && !esperou; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      esperou = primeira->ExecSQL("select 1 from pg_locks where locktype = 'advisory' and not granted and "
                                  "database = (select oid from pg_database where datname = current_database())") > 0;
    }
    // The first workstation ends its routines: its fix is recorded.
    QFile f(config);
    f.open(QIODevice::Append);
    f.write("[Correcoes5.2]\r\nBanco10=Ok\r\n");
    f.close();
    primeira->ExecSQL("select pg_advisory_unlock" + bloqueio);
  });
  RotinasCorretivas();
  outra.join();
  EXPECT_TRUE(esperou);
  EXPECT_EQ(Contar("select count(*) from banco where cod = 10"), 0);
  EXPECT_EQ(Correcao("DRE4"), "Ok");
}
}  // namespace
