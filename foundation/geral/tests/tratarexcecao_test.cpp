// test-label: db
#include "foundation/geral/tratarexcecao.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const QString hoje = "15/03/2024";
const QString chaveNaoReconhecido = "ESTACAO1 MARIA 10:20:30";
const QString chaveSistema = "ESTACAO1-10:20:30";

class TratarExcecaoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    pasta = std::make_unique<PastaTeste>();
    EscreverDicionario("[tabelas]\r\ncliente=Clientes|Cadastros\r\n");
    Pg.gNomeComputador = "ESTACAO1";
    Pg.gUsuario = "MARIA";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Pg = tPg();
    pasta.reset();
    BancoTeste::TearDown();
  }
  void EscreverDicionario(const QByteArray& conteudo) {
    QFile f(pasta->Arquivo("ini/tabelas.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
  }
  // The value of a key of today's section of log.ini exactly as written
  // (blanks included), or "<nada>".
  QString Log(const QString& chave) const {
    QFile f(pasta->Arquivo("ini/log.ini"));
    if (!f.open(QIODevice::ReadOnly)) return "<nada>";
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    if (utf8.hasError()) texto = Cp1252::Decodificar(bytes);
    bool naSecao = false;
    for (const QString& linha : texto.split("\r\n")) {
      if (linha.startsWith('[')) naSecao = linha == "[" + hoje + "]";
      else if (naSecao && linha.startsWith(chave + "=")) return linha.mid(chave.size() + 1);
    }
    return "<nada>";
  }
  static void Tratar(const std::function<void()>& lancar) {
    try {
      lancar();
      ADD_FAILURE() << "nada foi lançado";
    } catch (...) {
      TratarExcecao(std::current_exception());
    }
  }
  void CriarCliente() {
    conexao->ExecSQL("drop table if exists cliente");   // a shape of its own in place of the shipped one
    conexao->ExecSQL("create table cliente (cod integer primary key, nome varchar(30) not null, qtd smallint,"
                     " preco numeric(4,2), nasc date)");
    conexao->ExecSQL("insert into cliente values (1, 'um', 0, 0, null)");
  }
  std::unique_ptr<Tabela> AbrirCliente(TConexao* c) {
    auto t = std::make_unique<Tabela>();
    t->SetConnection(c);
    t->SetTableName("cliente");
    t->Open();
    return t;
  }
  std::unique_ptr<PastaTeste> pasta;
};

EDatabaseError Erro(EDatabaseError::Tipo tipo, const QString& mensagem, const QString& estado = {},
                    const QString& campo = {}) {
  return EDatabaseError(tipo, mensagem, estado, campo);
}

struct CasoErro {
  const char* nome;
  std::function<void()> lancar;
  QString cabecalho;     // empty: nothing is shown
  QString mensagem;      // "%banco%" stands for the test database's name
  bool registrado;       // in the log as an error not recognised
};

void PrintTo(const CasoErro& c, std::ostream* os) { *os << c.nome; }

class TraducaoDeErros : public TratarExcecaoTeste, public ::testing::WithParamInterface<CasoErro> {};

TEST_P(TraducaoDeErros, CabecalhoMensagemERegistro) {
  const CasoErro& c = GetParam();
  QString mensagem = c.mensagem;
  mensagem.replace("%banco%", nomeBanco);
  DialogosRoteiro d;
  if (!c.cabecalho.isEmpty()) d.EsperarMensagem(c.cabecalho, 1);
  Tratar(c.lancar);
  if (!c.cabecalho.isEmpty()) {
    ASSERT_EQ(d.Pedidos().size(), 1u);
    EXPECT_EQ(d.Pedidos()[0].titulo, c.cabecalho);
    EXPECT_EQ(d.Pedidos()[0].texto, mensagem);
    EXPECT_EQ(d.Pedidos()[0].figura, 1);
    EXPECT_EQ(d.Pedidos()[0].botoes, 1);
  } else {
    EXPECT_TRUE(d.Pedidos().empty());
  }
  mensagem.replace('\n', ' ');
  EXPECT_EQ(Log(chaveNaoReconhecido), c.registrado ? " - " + mensagem + " " : "<nada>");
  EXPECT_EQ(Log(chaveSistema), "<nada>");
}

EDatabaseError Conversao(ValorEsperado esperado, const QString& valor) {
  EDatabaseError e(EDatabaseError::Tipo::Conversao, "'" + valor + "' inválido", {}, "campo");
  e.Valor = valor;
  e.Esperado = esperado;
  return e;
}

EDatabaseError Faixa(const QString& minimo, const QString& maximo) {
  EDatabaseError e(EDatabaseError::Tipo::ForaDeFaixa, "O valor 500 está fora da faixa do campo 'qtd'", {}, "qtd");
  e.Valor = "500";
  e.Minimo = minimo;
  e.Maximo = maximo;
  return e;
}

EDatabaseError Bloqueio(bool propria) {
  EDatabaseError e(EDatabaseError::Tipo::Bloqueio, "Registro bloqueado", "55P03", "cliente");
  e.Detentor = "CAIXA2-joao";
  e.PropriaSessao = propria;
  return e;
}

using T = EDatabaseError::Tipo;
const QString favorAtualizar =
    "Era esperado um campo que não foi encontrado, geralmente isso ocorre quando:|>> deu falha durante uma "
    "atualização ou |>> importação de arquivo de outra filial que tem uma versão mais recente.|Em ambos os casos "
    "basta atualizar o sistema. |Nome do campo: ";

INSTANTIATE_TEST_SUITE_P(
    Casos, TraducaoDeErros,
    ::testing::Values(
        CasoErro{"MeuErroMostradoSemRegistro", [] { throw tMeuErro("Cliente sem CPF"); }, "Erro nos dados",
                 "Cliente sem CPF", false},
        CasoErro{"MeuErroSemMensagem", [] { throw tMeuErro("SemMensagem"); }, "", "", false},
        CasoErro{"MeuErroComSemMensagemNoMeio", [] { throw tMeuErro("Já avisado SemMensagem"); }, "", "", false},
        CasoErro{"OutroComecandoPorSemMensagem", [] { throw std::runtime_error("SemMensagem: avisado"); }, "", "",
                 false},
        CasoErro{"OutroComSemMensagemNoMeio", [] { throw std::runtime_error("falha SemMensagem"); },
                 "Erro nos dados", "falha SemMensagem", true},
        CasoErro{"ConexaoPerdidaNaoTraduzida",
                 [] { throw Erro(T::ConexaoPerdida, "Sem conexão com o banco de dados\nsocket fechado"); },
                 "Erro nos dados", "Sem conexão com o banco de dados\nsocket fechado", true},
        CasoErro{"ChaveDuplicadaSemTabelaInserindo",
                 [] { throw Erro(T::ChaveDuplicada, "duplicate key value", "23505"); }, "Erro nos dados",
                 "duplicate key value", true},
        CasoErro{"TabelaInexistente", [] { throw Erro(T::TabelaInexistente, "relation", "42P01", "pedido"); },
                 "Arquivo de dados não pode ser aberto, favor reiniciar o computador e/ou reinstalar o sistema",
                 "Arquivo: pedido|Local: %banco%|A tabela não existe neste banco de dados.", false},
        CasoErro{"ColunaInexistente", [] { throw Erro(T::ColunaInexistente, "column", "42703", "xyz"); },
                 "Favor atualizar o sistema", favorAtualizar + "xyz.", false},
        CasoErro{"CampoNaoEncontrado", [] { throw Erro(T::CampoNaoEncontrado, "Campo 'abc'", {}, "abc"); },
                 "Favor atualizar o sistema", favorAtualizar + "abc.", false},
        CasoErro{"BloqueioDeOutroUsuario", [] { throw Bloqueio(false); }, "Registro sendo usado por outro usuário",
                 "Esse registro da tabela Clientes|Cadastros está sendo usado pelo usuário do windows CAIXA2-joao",
                 false},
        CasoErro{"BloqueioDaPropriaSessao", [] { throw Bloqueio(true); }, "Registro sendo usado pelo sistema",
                 "Por favor, volte para tela inicial do sistema e tente novamente", true},
        CasoErro{"RealInvalido", [] { throw Conversao(ValorEsperado::Real, "1,5x"); }, "Erro nos dados",
                 "'1,5x' não é um valor real válido.", false},
        CasoErro{"InteiroInvalido", [] { throw Conversao(ValorEsperado::Inteiro, "abc"); }, "Valor não aceito",
                 "Era esperado um número do tipo inteiro, porém foi informado o texto 'abc', favor verificar essa "
                 "informação",
                 false},
        CasoErro{"DataInvalida", [] { throw Conversao(ValorEsperado::Data, "31/02/2024"); },
                 "Valor digitado não aceito", "Data não é válida", false},
        CasoErro{"ValorRecusadoPeloServidor", [] { throw Erro(T::Conversao, "invalid input syntax", "22P02"); },
                 "Valor digitado não aceito", "Digite um valor correto", false},
        CasoErro{"ForaDaFaixa", [] { throw Faixa("0", "99"); }, "O campo qtd está incorreto.",
                 "Esse campo só aceita valores entre 0 e 99", false},
        CasoErro{"ForaDaFaixaComDecimais", [] { throw Faixa("-99.99", "99.99"); }, "O campo qtd está incorreto.",
                 "Esse campo só aceita valores entre -99,99 e 99,99", false},
        CasoErro{"ForaDaFaixaSemLimites", [] { throw Faixa("", ""); }, "Erro nos dados",
                 "O valor 500 está fora da faixa do campo 'qtd'", true},
        CasoErro{"ObrigatorioSemCampo", [] { throw Erro(T::CampoObrigatorio, "null value", "23502"); },
                 "Algum campo ficou em branco.",
                 "Você não preencheu algum campo obrigatório.||Preencha esse campo ou cancele a operação.", false},
        CasoErro{"SomenteLeitura", [] { throw Erro(T::SomenteLeitura, "O campo 'nome'", {}, "nome"); },
                 "Não pode alterar", "O campo 'nome' não pode ser alterado.|Verifique a sua permissão.", false},
        CasoErro{"DataDoLeitorDeTexto",
                 [] { throw EConvertError("'32/13/2024' não é uma data válida", "32/13/2024", ValorEsperado::Data); },
                 "Valor digitado não aceito", "Data não é válida", false},
        CasoErro{"ConversaoSemTipoConhecido", [] { throw EConvertError("'x' não é uma declaração numérica válida"); },
                 "Erro nos dados", "'x' não é uma declaração numérica válida", true},
        CasoErro{"ArquivoQualquer",
                 [] { throw EArquivo("Não foi possível gravar o arquivo /p/ini/find.ini", "/p/ini/find.ini"); },
                 "Erro nos dados", "Não foi possível gravar o arquivo /p/ini/find.ini", true},
        CasoErro{"RecusaCarregadaDaTransacao",
                 [] { throw RecusaNaTransacao("Não pode confirmar", "Data menor que a última nota"); },
                 "Não pode confirmar", "Data menor que a última nota", false},
        CasoErro{"EmailSemTempoDeConexao",
                 [] { throw EEnvioEmail(EInternet::Tipo::TempoEsgotado, "Erro ao enviar o e-mail: Timeout was reached"); },
                 "Erro de Conexão (error # 10060)",
                 "O Sistema não conseguiu enviar o email por exceder o tempo de conexão. Verificar se a conta de email "
                 "não está bloqueada ou sem internet.",
                 false},
        CasoErro{"EmailSemConexao",
                 [] { throw EEnvioEmail(EInternet::Tipo::SemConexao, "Erro ao enviar o e-mail: Couldn't connect"); },
                 "Erro de Conexão (error # 11001)", "O Sistema não conseguiu enviar o email por estar sem internet.",
                 false},
        CasoErro{"EmailRecusadoComOTextoDoServidor",
                 [] { throw EEnvioEmail(EInternet::Tipo::Autenticacao, "Erro ao enviar o e-mail: Login denied"); },
                 "Erro nos dados", "Erro ao enviar o e-mail: Login denied", true},
        // Only the transport's failure means no network: a missing account does not.
        CasoErro{"ContaDeEmailAusenteNaoEhFaltaDeInternet",
                 [] { throw EInternet(EInternet::Tipo::SemConexao, "Nenhuma conta de e-mail configurada para o envio"); },
                 "Erro nos dados", "Nenhuma conta de e-mail configurada para o envio", true},
        CasoErro{"ExcecaoSemTipo", [] { throw 42; }, "Erro nos dados", "Erro desconhecido", true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TratarExcecaoTeste, ConfiguracaoQueNaoGravaSoVaiParaOLog) {
  DialogosRoteiro d;
  Tratar([] { throw EArquivo("Não foi possível gravar\r\no arquivo", "/p/INI/Config.ini"); });
  EXPECT_TRUE(d.Pedidos().empty());
  EXPECT_EQ(Log(chaveSistema), " - Não foi possível gravar o arquivo");
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
}

TEST_F(TratarExcecaoTeste, RegistroLevaAsJanelasAbertas) {
  QMainWindow principal;
  auto* area = new QMdiArea;
  principal.setCentralWidget(area);
  auto* clientes = new TForm;
  clientes->setObjectName("cadCli");
  clientes->ShowMdi(area);
  auto* pedidos = new TForm;
  pedidos->setObjectName("movPedSai");
  pedidos->ShowMdi(area);
  TForm solta;   // a window of its own, unnamed: its class names it
  DialogosRoteiro d;
  d.EsperarMensagem("Erro nos dados", 1);
  Tratar([] { throw std::runtime_error("falhou"); });
  EXPECT_TRUE(Pg.Janelas.contains("|cadCli|movPedSai")) << Pg.Janelas.toStdString();   // the main window's, in order
  EXPECT_TRUE(Pg.Janelas.contains("|TForm")) << Pg.Janelas.toStdString();
  EXPECT_EQ(Pg.Janelas.size(), QString("|cadCli|movPedSai|TForm").size());
  EXPECT_EQ(Log(chaveNaoReconhecido), Pg.Janelas + " - falhou ");
}

TEST_F(TratarExcecaoTeste, TabelaDanificadaConfereOEsquemaSemMostrar) {
  EscreverDicionario("[geral]\r\nconferido=1\r\n[tabelas]\r\n");
  DialogosRoteiro d;
  Tratar([] { throw Erro(T::Outro, "could not read block 0", "XX001"); });
  EXPECT_TRUE(d.Pedidos().empty());
  EXPECT_EQ(Log(chaveSistema), " - could not read block 0");
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
  // The forced check ran: it always makes sure of its own catalogue table.
  Consulta q;
  q.SetConnection(conexao);
  q.SQL.append("select count(*) as n from pg_tables where tablename = 'cadastro'");
  q.Open();
  EXPECT_EQ(q.FieldByName("n")->AsInteger(), 1);
}

// A required field: the user fills it in (2) or drops every pending change (1).
TEST_F(TratarExcecaoTeste, CampoObrigatorioPerguntaOQueFazer) {
  CriarCliente();
  for (int resposta : {2, 1}) {
    auto t = AbrirCliente(conexao);
    t->FieldByName("nome")->DisplayLabel = "Nome";
    auto outra = AbrirCliente(conexao);
    outra->Edit();
    outra->FieldByName("qtd")->SetAsInteger(5);
    t->Append();
    t->FieldByName("cod")->SetAsInteger(2);
    DialogosRoteiro d;
    d.EsperarMensagem("Cadastro Incompleto", resposta);
    Tratar([&] { t->Post(); });
    ASSERT_EQ(d.Pedidos().size(), 1u);
    EXPECT_EQ(d.Pedidos()[0].texto, "O campo 'Nome' está em branco.|O que você deseja fazer?");
    EXPECT_EQ(d.Pedidos()[0].legendas, QStringList({"Preencher o Campo", "Cancelar Operação"}));
    EXPECT_EQ(d.Pedidos()[0].figura, 1);
    const auto esperado = resposta == 1 ? TDataSetState::dsBrowse : TDataSetState::dsInsert;
    EXPECT_EQ(t->State(), esperado) << resposta;
    EXPECT_EQ(outra->State(), resposta == 1 ? TDataSetState::dsBrowse : TDataSetState::dsEdit) << resposta;
    t->Cancel();
    outra->Cancel();
  }
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
}

// A field without a caption of its own is named by the label of the box it
// is typed into, and "Preencher o Campo" puts the focus on that box.
TEST_F(TratarExcecaoTeste, CampoObrigatorioPelaLegendaDaCaixaEFocoNela) {
  CriarCliente();
  auto t = AbrirCliente(conexao);
  TDataSource fonte;
  fonte.SetDataSet(t.get());
  QWidget janela;
  auto* outra = new QLineEdit(&janela);
  auto* rotulo = new QLabel(QStringLiteral("&Nome do Cliente:"), &janela);
  auto* nome = new TDBEdit(&janela);
  nome->SetDataSource(&fonte);
  nome->SetDataField(QStringLiteral("nome"));
  rotulo->setBuddy(nome);
  auto* disposicao = new QVBoxLayout(&janela);
  for (QWidget* w : {static_cast<QWidget*>(outra), static_cast<QWidget*>(rotulo), static_cast<QWidget*>(nome)})
    disposicao->addWidget(w);
  janela.show();
  janela.activateWindow();
  outra->setFocus();
  QApplication::processEvents();
  t->Append();
  t->FieldByName("cod")->SetAsInteger(2);
  DialogosRoteiro d;
  d.EsperarMensagem("Cadastro Incompleto", 2);
  Tratar([&] { t->Post(); });
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].texto, "O campo 'Nome do Cliente' está em branco.|O que você deseja fazer?");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), nome);
  EXPECT_EQ(t->State(), TDataSetState::dsInsert);
  t->Cancel();
}

TEST_F(TratarExcecaoTeste, ChaveRepetidaNomeiaATabelaInserindo) {
  CriarCliente();
  auto t = AbrirCliente(conexao);
  t->Append();
  t->FieldByName("cod")->SetAsInteger(1);
  t->FieldByName("nome")->SetAsString("repetido");
  DialogosRoteiro d;
  d.EsperarMensagem("Erro nos dados", 1);
  Tratar([&] { t->Post(); });
  ASSERT_EQ(d.Pedidos().size(), 1u);
  const QString m = "Erro interno ao confirmar tabela cliente devido a existência de um código repetido";
  EXPECT_EQ(d.Pedidos()[0].texto, m);
  EXPECT_EQ(Log(chaveNaoReconhecido), " - " + m + " ");
  t->Cancel();
}

TEST_F(TratarExcecaoTeste, RegistroPresoEmOutraEstacaoNomeiaTabelaEUsuario) {
  CriarCliente();
  auto outra = OutraConexao("CAIXA2-joao");
  auto dela = AbrirCliente(outra.get());
  dela->Edit();
  auto minha = AbrirCliente(conexao);
  DialogosRoteiro d;
  d.EsperarMensagem("Registro sendo usado por outro usuário", 1);
  Tratar([&] { minha->Edit(); });
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].texto,
            "Esse registro da tabela Clientes|Cadastros está sendo usado pelo usuário do windows CAIXA2-joao");
  dela->Cancel();
}

TEST_F(TratarExcecaoTeste, RegistroPresoNestaSessao) {
  CriarCliente();
  auto uma = AbrirCliente(conexao);
  auto outra = AbrirCliente(conexao);
  uma->Edit();
  DialogosRoteiro d;
  d.EsperarMensagem("Registro sendo usado pelo sistema", 1);
  Tratar([&] { outra->Edit(); });
  uma->Cancel();
}

// The conversions and limits of the fields reach the user in their words.
TEST_F(TratarExcecaoTeste, ValoresRecusadosPelosCampos) {
  CriarCliente();
  auto t = AbrirCliente(conexao);
  t->Edit();
  struct Caso {
    const char* campo;
    QString texto;
    QString cabecalho;
    QString mensagem;
  };
  const std::vector<Caso> casos{
      {"qtd", "abc", "Valor não aceito",
       "Era esperado um número do tipo inteiro, porém foi informado o texto 'abc', favor verificar essa informação"},
      {"preco", "1,5x", "Erro nos dados", "'1,5x' não é um valor real válido."},
      {"nasc", "31/02/2024", "Valor digitado não aceito", "Data não é válida"},
      {"qtd", "40000", "O campo qtd está incorreto.", "Esse campo só aceita valores entre -32768 e 32767"},
      {"preco", "123", "O campo Preço está incorreto.", "Esse campo só aceita valores entre -99,99 e 99,99"},
  };
  t->FieldByName("preco")->DisplayLabel = "Preço";
  for (const Caso& c : casos) {
    DialogosRoteiro d;
    d.EsperarMensagem(c.cabecalho, 1);
    Tratar([&] { t->FieldByName(c.campo)->SetAsString(c.texto); });
    ASSERT_EQ(d.Pedidos().size(), 1u) << c.campo << c.texto.toStdString();
    EXPECT_EQ(d.Pedidos()[0].titulo, c.cabecalho);
    EXPECT_EQ(d.Pedidos()[0].texto, c.mensagem);
  }
  t->Cancel();
}

TEST_F(TratarExcecaoTeste, TabelaEColunaQueOServidorNaoConhece) {
  CriarCliente();
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Favor atualizar o sistema", 1);
    Tratar([&] { conexao->ExecSQL("select xyz from cliente"); });
    ASSERT_EQ(d.Pedidos().size(), 1u);
    EXPECT_TRUE(d.Pedidos()[0].texto.endsWith("Nome do campo: xyz.")) << d.Pedidos()[0].texto.toStdString();
  }
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Arquivo de dados não pode ser aberto", 1);
    Tratar([&] { conexao->ExecSQL("select * from naoexiste"); });
    ASSERT_EQ(d.Pedidos().size(), 1u);
    EXPECT_EQ(d.Pedidos()[0].titulo,
              "Arquivo de dados não pode ser aberto, favor reiniciar o computador e/ou reinstalar o sistema");
    EXPECT_EQ(d.Pedidos()[0].texto,
              "Arquivo: naoexiste|Local: " + nomeBanco + "|A tabela não existe neste banco de dados.");
  }
}

// An error in a click handler goes through the application object to the
// translation, and the program goes on.
TEST_F(TratarExcecaoTeste, ErroNoCliqueChegaTraduzido) {
  Aplicacao::InstalarTratador([](std::exception_ptr e) { TratarExcecao(e); });
  QPushButton botao("Gravar");
  botao.show();
  QObject::connect(&botao, &QPushButton::clicked,
                   [] { throw Erro(T::ColunaInexistente, "column", "42703", "exportou"); });
  {
    DialogosRoteiro d;
    d.EsperarMensagem("Favor atualizar o sistema", 1);
    QTest::mouseClick(&botao, Qt::LeftButton);
    ASSERT_EQ(d.Pedidos().size(), 1u);
    EXPECT_TRUE(d.Pedidos()[0].texto.endsWith("Nome do campo: exportou."));
  }
  {
    DialogosRoteiro d;   // a silent abort: nothing at all
    QObject::disconnect(&botao, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(&botao, &QPushButton::clicked, [] { throw tMeuErro("SemMensagem"); });
    QTest::mouseClick(&botao, Qt::LeftButton);
    EXPECT_TRUE(d.Pedidos().empty());
  }
  Aplicacao::InstalarTratador({});
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
}

// The data-set layer's own conditions read as the messages of the missing
// record and of the empty register, not as errors nobody knows.
TEST_F(TratarExcecaoTeste, ExcluirNumCadastroVazioNaoExisteCadastro) {
  CriarCliente();
  conexao->ExecSQL("delete from cliente");
  auto t = AbrirCliente(conexao);
  DialogosRoteiro d;
  d.EsperarMensagem("Não existe cadastro", 1);
  Tratar([&] { t->Delete(); });
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].titulo, "Erro nos dados");
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
}

TEST_F(TratarExcecaoTeste, RegistroQueOutroApagouNaoEstaDisponivel) {
  CriarCliente();
  auto t = AbrirCliente(conexao);
  OutraConexao()->ExecSQL("delete from cliente where cod = 1");
  DialogosRoteiro d;
  d.EsperarMensagem(
      "O registro que você deseja acessar não está disponível, verifique se você tem permissão para acessá-lo.", 1);
  Tratar([&] { t->Edit(); });
  EXPECT_EQ(Log(chaveNaoReconhecido), "<nada>");
}
}  // namespace
