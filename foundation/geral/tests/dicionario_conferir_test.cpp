// test-label: db
// The schema check against the real server: what it creates and adds, what it
// leaves alone, how it resumes, and what it refuses to send.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {

class ConferirTeste : public BancoTesteVazio {
protected:
  PastaTeste pasta;
  DialogosRoteiro dialogos;

  void SetUp() override {
    BancoTesteVazio::SetUp();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5)); });
  }

  void Dicionario(const QByteArray& texto) {
    QFile f(pasta.Arquivo("ini/tabelas.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  }
  static QString Geral(const QString& chave) { return LerValorIni("\\ini\\tabelas.ini", "geral", chave, "ausente"); }

  // The check with no labels on tabelas.ini; returns the statements it sent.
  long long Conferir(bool forcado = false, const QString& tabela = {}) {
    const long long antes = conexao->ComandosEnviados();
    ConferirTabelas("", forcado, nullptr, nullptr, tabela);
    return conexao->ComandosEnviados() - antes;
  }

  QStringList Linhas(const QString& sql, const std::vector<::Valor>& p = {}) {
    ResultadoPg r = ExecutarPg(*conexao, sql, p);
    QStringList saida;
    for (int i = 0; i < r.Linhas(); ++i) {
      QStringList campos;
      for (int c = 0; c < r.Colunas(); ++c) campos << r.Texto(i, c);
      saida << campos.join(' ');
    }
    return saida;
  }
  // "name type [not null] [serial]" of each column, in column order.
  QStringList Colunas(const QString& tabela) {
    return Linhas(
        "select a.attname || ' ' || format_type(a.atttypid, a.atttypmod)"
        " || case when a.attnotnull then ' not null' else '' end"
        " || case when pg_get_expr(d.adbin, d.adrelid) like 'nextval(%' then ' serial' else '' end"
        " from pg_attribute a left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum"
        " where a.attrelid = $1::regclass and a.attnum > 0 and not a.attisdropped order by a.attnum",
        {tabela});
  }
  QStringList ChavePrimaria(const QString& tabela) {
    return Linhas(
        "select a.attname from pg_index i cross join unnest(i.indkey::int2[]) with ordinality k(att, n)"
        " join pg_attribute a on a.attrelid = i.indrelid and a.attnum = k.att"
        " where i.indrelid = $1::regclass and i.indisprimary order by k.n",
        {tabela});
  }
  bool Existe(const QString& tabela) { return !Linhas("select to_regclass($1)::text", {tabela}).value(0).isEmpty(); }
  // The catalogue of every table: what a run that changes nothing must leave.
  QStringList Esquema() {
    return Linhas(
        "select c.relname || '.' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod)"
        " || ' ' || coalesce(pg_get_expr(d.adbin, d.adrelid), '')"
        " from pg_class c join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped"
        " left join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum"
        " where c.relkind = 'r' and c.relnamespace = 'public'::regnamespace order by 1");
  }
  QStringList Falhas(const QString& tabela) { return TIni("\\ini\\ConferirTabelas.ini").ReadSection(tabela); }
};

const QByteArray DicionarioVendas =
    "[geral]\r\nconferido=0\r\n"
    "[tabelas]\r\nCliente=Clientes|Cadastros\r\nVenda=Vendas|Movimento\r\n"
    "[Cliente.Campos]\r\nCod=autoinc*\r\nNome=character(40)\r\nLimite=numeric\r\nCadastro=date\r\n"
    "[venda.campos]\r\ncodcli=integer*\r\nnum=integer*\r\nvalor=numeric\r\nseq=autoinc\r\nsaldo=double precision\r\n";

TEST_F(ConferirTeste, CriaCadaTabelaComTodosOsCamposNumSoComando) {
  Dicionario(DicionarioVendas);
  // The catalogue, then one statement per table: cadastro, cliente, venda.
  EXPECT_EQ(Conferir(), 4);

  EXPECT_EQ(Colunas("cliente"), QStringList({"cod integer not null serial", "nome character(40)", "limite numeric",
                                             "cadastro date"}));
  EXPECT_EQ(ChavePrimaria("cliente"), QStringList{"cod"});
  EXPECT_EQ(Colunas("venda"), QStringList({"codcli integer not null", "num integer not null", "valor numeric",
                                           "seq integer not null serial", "saldo double precision"}));
  EXPECT_EQ(ChavePrimaria("venda"), QStringList({"codcli", "num"}));
  // The non-key automatic code has a sequence of its own.
  conexao->ExecSQL("insert into venda (codcli, num) values (1, 1), (1, 2)");
  EXPECT_EQ(Linhas("select seq from venda order by num"), QStringList({"1", "2"}));
  // The permission catalogue is the check's own table.
  EXPECT_EQ(Colunas("cadastro"), QStringList({"cod integer not null serial", "des character(30)", "mod character(20)",
                                              "cad character(30)", "valdef integer"}));
  EXPECT_EQ(Geral("conferido"), "1");
  EXPECT_EQ(Geral("TentouConferir"), "ausente");
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("ini/ConferirTabelas.ini")));
}

TEST_F(ConferirTeste, SemMudancasLeOCatalogoUmaVezEMaisNada) {
  Dicionario(DicionarioVendas);
  Conferir();
  const QStringList esquema = Esquema();
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");   // as start-up does after every merge

  EXPECT_EQ(Conferir(), 1);
  EXPECT_EQ(Esquema(), esquema);
  EXPECT_EQ(Geral("conferido"), "1");

  // Already checked and nothing held: nothing at all is sent.
  EXPECT_EQ(Conferir(), 0);
}

TEST_F(ConferirTeste, ColunasAMaisFicamEColunaMaisLargaSoEhAvisada) {
  conexao->ExecSQL("create table cliente (cod serial primary key, nome character(60), obs text)");
  Dicionario(DicionarioVendas);
  Conferir();
  EXPECT_EQ(Colunas("cliente"), QStringList({"cod integer not null serial", "nome character(60)", "obs text",
                                             "limite numeric", "cadastro date"}));

  conexao->ExecSQL("insert into cliente (nome) values (repeat('x', 41))");
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
  dialogos.EsperarMensagem("Não foi possível alterar o tamanho do campo", 1);
  Conferir();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto,
            "Tabela: cliente - Campo: nome|No tabelas.ini o tamanho desse campo está com 40 porém existem "
            "informações já cadastradas cujo o tamanho é superior a esse tamanho, sendo assim não foi possível "
            "alterar o tamanho do campo, favor redefir esse campo nos arquivos inis correspondentes.");
  EXPECT_EQ(dialogos.Pedidos()[0].figura, 1);
  EXPECT_EQ(Colunas("cliente").value(1), "nome character(60)");
}

// A character column narrower than the dictionary declares (a database made
// before the field was widened) is widened with its values kept; the next
// run sends nothing more.
TEST_F(ConferirTeste, ColunaMaisEstreitaEhAlargadaComSeusValores) {
  conexao->ExecSQL("create table cliente (cod serial primary key, nome character(15), limite numeric, cadastro date)");
  conexao->ExecSQL("insert into cliente (nome) values ('quinze letras!!')");
  Dicionario(DicionarioVendas);
  Conferir();
  EXPECT_EQ(Colunas("cliente").value(1), "nome character(40)");
  EXPECT_EQ(Linhas("select rtrim(nome) from cliente"), QStringList{"quinze letras!!"});
  conexao->ExecSQL("insert into cliente (nome) values (repeat('y', 40))");
  const QStringList esquema = Esquema();
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
  EXPECT_EQ(Conferir(), 1);
  EXPECT_EQ(Esquema(), esquema);
}

TEST_F(ConferirTeste, CampoInteiroSobreColunaAutomaticaPerdeODefault) {
  conexao->ExecSQL("create table venda (codcli serial, num integer, primary key (codcli, num))");
  Dicionario(DicionarioVendas);
  Conferir();
  EXPECT_EQ(Colunas("venda").value(0), "codcli integer not null");
}

// Declared automatic again after a spell as a plain integer: the codes go
// on after the highest one the table holds; a text code is left alone.
TEST_F(ConferirTeste, CampoAutomaticoSobreColunaInteiraVoltaAGerarCodigos) {
  conexao->ExecSQL("create table cliente (cod serial primary key, nome character(40))");
  conexao->ExecSQL("alter table cliente alter column cod set default null");
  conexao->ExecSQL("insert into cliente (cod, nome) values (7, 'DA FILIAL'), (3, 'OUTRA')");
  conexao->ExecSQL("create table venda (codcli integer, num integer, seq text, primary key (codcli, num))");
  Dicionario(DicionarioVendas);
  Conferir();
  EXPECT_EQ(Colunas("cliente").value(0), "cod integer not null serial");
  conexao->ExecSQL("insert into cliente (nome) values ('NOVO')");
  EXPECT_EQ(Linhas("select cod from cliente where nome = 'NOVO'"), QStringList{"8"});
  EXPECT_EQ(Colunas("venda").value(2), "seq text");
  // A sequence dropped meanwhile is made again.
  conexao->ExecSQL("alter table cliente alter column cod set default null");
  conexao->ExecSQL("drop sequence cliente_cod_seq");
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
  Conferir();
  conexao->ExecSQL("insert into cliente (nome) values ('OUTRO NOVO')");
  EXPECT_EQ(Linhas("select cod from cliente where nome = 'OUTRO NOVO'"), QStringList{"9"});
}

TEST_F(ConferirTeste, ConferidoSemForcarNaoFazNadaForcadoCriaTabelasSemAcrescentarCampos) {
  QByteArray dic = DicionarioVendas;
  dic.replace("conferido=0", "conferido=1");
  Dicionario(dic);
  EXPECT_EQ(Conferir(), 0);
  EXPECT_FALSE(Existe("cliente"));

  Conferir(true);
  EXPECT_EQ(Colunas("cliente"), QStringList{"cod integer not null serial"});
  EXPECT_EQ(Colunas("venda"), QStringList({"codcli integer not null", "num integer not null"}));
  EXPECT_TRUE(Falhas("cliente").isEmpty());   // the read test of every index passed
}

// The dictionary is rewritten (to hold the table being changed) only before a
// table that needs a statement.
TEST_F(ConferirTeste, ConferenciaSemComandosNaoRegravaODicionario) {
  Dicionario(DicionarioVendas);
  Conferir();
  const QDateTime antigo(QDate(2020, 1, 1), QTime(8, 0));
  {
    QFile f(pasta.Arquivo("ini/tabelas.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(antigo, QFileDevice::FileModificationTime));
  }
  Conferir(true);
  EXPECT_EQ(QFileInfo(pasta.Arquivo("ini/tabelas.ini")).lastModified(), antigo);
}

TEST_F(ConferirTeste, TabelaRetidaEhRegistradaConferidaEAsOutrasSeguem) {
  Dicionario(
      "[geral]\r\nconferido=1\r\nTentouConferir=b\r\n"
      "[tabelas]\r\na=A\r\nb=B\r\nc=C\r\n"
      "[a.campos]\r\ncod=integer*\r\n[b.campos]\r\ncod=integer*\r\nnome=character(10)\r\n[c.campos]\r\ncod=integer*\r\n");
  Conferir();
  EXPECT_EQ(Falhas("b"), QStringList{"15/03/2024 10:30"});
  EXPECT_TRUE(Falhas("a").isEmpty());
  EXPECT_EQ(Colunas("b"), QStringList{"cod integer not null"});   // checked: no column pass
  EXPECT_TRUE(Existe("a"));
  EXPECT_TRUE(Existe("c"));
  EXPECT_EQ(Geral("conferido"), "1");
  EXPECT_EQ(Geral("TentouConferir"), "ausente");
}

TEST_F(ConferirTeste, ErroForaDosCamposParaAConferenciaEAProximaComecaPelaTabela) {
  Dicionario(
      "[geral]\r\nconferido=0\r\n"
      "[tabelas]\r\na=A\r\nb=B\r\nc=C\r\n"
      "[a.campos]\r\ncod=integer*\r\n[b.campos]\r\ncod=blob(1,1)*\r\n[c.campos]\r\ncod=integer*\r\n");
  dialogos.EsperarMensagem("Erro ao conferir tabelas", 1);
  Conferir();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.startsWith("Não foi possível Conferir Tabela: b||Mensagem:|"));
  EXPECT_TRUE(Existe("a"));
  EXPECT_FALSE(Existe("c"));
  EXPECT_EQ(Geral("TentouConferir"), "b");
  EXPECT_EQ(Geral("conferido"), "0");

  GravarValorIni("\\ini\\tabelas.ini", "b.campos", "cod", "integer*");
  Conferir();
  EXPECT_EQ(Falhas("b").size(), 1);
  EXPECT_TRUE(Existe("b"));
  EXPECT_TRUE(Existe("c"));
  EXPECT_EQ(Geral("TentouConferir"), "ausente");
  EXPECT_EQ(Geral("conferido"), "1");
}

// In a table that exists the field's own statement fails; a new table is
// created with its key first, and its other fields follow one by one.
TEST_F(ConferirTeste, CampoQueOServidorRecusaEhAvisadoEOsOutrosSeguem) {
  for (const bool existe : {true, false}) {
    SCOPED_TRACE(existe ? "tabela existente" : "tabela nova");
    conexao->ExecSQL("drop table if exists cliente");
    if (existe) conexao->ExecSQL("create table cliente (cod serial primary key)");
    Dicionario(
        "[geral]\r\nconferido=0\r\n[tabelas]\r\ncliente=Clientes\r\n"
        "[cliente.campos]\r\ncod=autoinc*\r\nfoto=blob(1,1)\r\nnome=character(40)\r\n");
    DialogosRoteiro resposta;
    resposta.EsperarMensagem("Erro ao criar o campo", 1);
    Conferir();
    ASSERT_EQ(resposta.Pedidos().size(), 1u);
    EXPECT_TRUE(resposta.Pedidos()[0].texto.startsWith("Campo: foto|Tabela: cliente||Mensagem:|"));
    EXPECT_EQ(resposta.Pedidos()[0].figura, 4);
    EXPECT_EQ(Colunas("cliente"), QStringList({"cod integer not null serial", "nome character(40)"}));
    EXPECT_EQ(Geral("conferido"), "1");
  }
}

TEST_F(ConferirTeste, NomesETiposInvalidosNuncaSaoEnviados) {
  Dicionario(
      "[geral]\r\nconferido=0\r\n"
      "[tabelas]\r\ncli-ente=Inválida\r\nok=Válida\r\n"
      "[cli-ente.campos]\r\ncod=integer*\r\n"
      "[ok.campos]\r\ncod=integer*\r\nNomeCli=character(20)\r\nnome do=integer\r\n"
      "obs=text; drop table ok\r\n_x=integer\r\n");
  dialogos.EsperarMensagem("Campo: nome do|", 1)
      .EsperarMensagem("Campo: obs|", 1)
      .EsperarMensagem("Campo: _x|", 1);
  Conferir();
  EXPECT_EQ(Falhas("cli-ente"), QStringList{"15/03/2024 10:30"});
  EXPECT_FALSE(Existe("\"cli-ente\""));
  // A mixed-case name is lower-cased, so the program's unquoted SQL reaches it.
  EXPECT_EQ(Colunas("ok"), QStringList({"cod integer not null", "nomecli character(20)"}));
  EXPECT_NO_THROW(conexao->ExecSQL("select NomeCli from ok"));
}

TEST_F(ConferirTeste, CampoChaveForaDaPosicaoEhRegistradoEAConferenciaTermina) {
  Dicionario(
      "[geral]\r\nconferido=0\r\n[tabelas]\r\nt=T\r\n"
      "[t.campos]\r\nnome=character(10)\r\ncod=integer*\r\n");
  Conferir();
  EXPECT_EQ(Colunas("t"), QStringList({"cod integer not null", "nome character(10)"}));
  EXPECT_EQ(Falhas("t").size(), 1);
  EXPECT_EQ(Geral("conferido"), "1");
}

TEST_F(ConferirTeste, TabelaSemCamposPerguntaENaoSegue) {
  Dicionario(
      "[geral]\r\nconferido=0\r\n[tabelas]\r\nvazia=Vazia\r\nt=T\r\n[t.campos]\r\ncod=integer*\r\n");
  dialogos.EsperarMensagem("Arquivo tabelas.ini incompleto", 2);
  Conferir();
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto,
            "A tabela vazia está sem a seção [campos], deseja que o sistema tente se corrigir?");
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 2);
  EXPECT_FALSE(Existe("vazia"));
  EXPECT_TRUE(Existe("t"));
  EXPECT_EQ(Geral("conferido"), "1");
}

TEST_F(ConferirTeste, TabelaSemCamposComSimApagaODicionarioEEncerra) {
  Dicionario(
      "[geral]\r\nconferido=0\r\n[tabelas]\r\nvazia=Vazia\r\nt=T\r\n[t.campos]\r\ncod=integer*\r\n");
  Relogio::DefinirDormir([](int) {});
  // The program is being closed: the connection goes away with it.
  auto* propria = new TConexao;
  propria->Parametros = ParametrosTeste(nomeBanco);
  propria->Open();
  Conexao = propria;
  dialogos.EsperarMensagem("Arquivo tabelas.ini incompleto", 1);
  ConferirTabelas("", false, nullptr, nullptr, "");
  EXPECT_EQ(Conexao, nullptr);
  Conexao = conexao;
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("ini/tabelas.ini")));
  EXPECT_FALSE(Existe("t"));
}

TEST_F(ConferirTeste, DicionarioAusenteEhAvisado) {
  dialogos.EsperarMensagem("Erro de Inicialização", 1);
  ConferirTabelas("outro.ini", true, nullptr, nullptr, "");
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.startsWith("Não foi possível encontrar arquivo:|"));
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.endsWith("/ini/outro.ini"));
}

TEST_F(ConferirTeste, SoATabelaPedidaEOsRotulosDoChamadorMostramEFicamLimpos) {
  Dicionario(DicionarioVendas);
  QLabel tabela, campo;
  tabela.setText("antes");
  ConferirTabelas("", false, &tabela, &campo, "Venda");
  EXPECT_TRUE(Existe("venda"));
  EXPECT_FALSE(Existe("cliente"));
  EXPECT_TRUE(tabela.text().isEmpty());
  EXPECT_TRUE(campo.text().isEmpty());
}

// The shipped dictionary part builds a fresh database, and a second run
// finds nothing to do.
TEST_F(ConferirTeste, DicionarioEntregueCriaSuasTabelasESegundaVezNadaMuda) {
  IncorporarArquivosIni("Fin");
  Conferir();
  EXPECT_TRUE(dialogos.Pedidos().empty());
  for (const char* t : {"config", "log", "conlog", "autoinc", "usuario", "acesso", "cadastro", "usurec"})
    EXPECT_TRUE(Existe(t)) << t;
  EXPECT_EQ(Colunas("config"), QStringList({"con text", "val text"}));
  EXPECT_EQ(Colunas("acesso"), QStringList({"codusu integer", "codcad integer", "lib integer"}));
  EXPECT_EQ(ChavePrimaria("usuario"), QStringList{"cod"});
  EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo("ini/ConferirTabelas.ini")));

  const QStringList esquema = Esquema();
  GravarValorIni("\\ini\\tabelas.ini", "geral", "conferido", "0");
  EXPECT_EQ(Conferir(), 1);
  EXPECT_EQ(Esquema(), esquema);
}

}  // namespace
