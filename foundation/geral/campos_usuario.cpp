#include "foundation/geral/campos_usuario.h"

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/dicionario_ddl.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
const QString kTabelas = QStringLiteral("\\ini\\tabelas.ini");
const QString kTabGer = QStringLiteral("\\ini\\tabger.ini");
const QString kGeral = QStringLiteral("geral");
const QString kConferido = QStringLiteral("conferido");
const QString kSimNao = QStringLiteral("0,1|Não,Sim");
const QString kErroExcluir = QStringLiteral("Erro ao excluir campo");

// The sections a field has besides its link and its index entry.
const char* const kSecoesCampo[] = {".Campos", ".DisplayLabel", ".ValorDefault", ".Obrigatorio", ".DisplayText"};

bool PodeAlterarCampos() { return VerificarAcesso(QStringLiteral("movCriCam"), true); }

void Recusar(const QString& cabecalho, const QString& texto) { ExibirMensagem(cabecalho, texto, 1, 1); }

bool PalavraReservada(const QString& nome) {
  if (!Conexao) return false;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from pg_get_keywords() where word = :palavra and catcode <> 'U'");
  q.SetParam(QStringLiteral("palavra"), nome);
  q.Open();
  return !q.IsEmpty();
}

// A name typed by a person, lower-cased; empty (and the reason told) when refused.
QString NomeConferido(const QString& digitado, const QString& oque) {
  const QString nome = digitado.trimmed().toLower();
  QString motivo;
  if (NomeUsuarioValido(nome, motivo)) return nome;
  Recusar(QStringLiteral("Nome inválido"), oque + QStringLiteral(": ") + motivo);
  return QString();
}

// What is written for one field, in both files alike.
struct Escrita {
  QString tabela, campo, tipo, legenda, valorPadrao;
  bool obrigatorio = false;
  QString relacionamento;   // "R|value", or empty
  bool simNao = false;
  bool novaTabela = false;
  QString legendaTabela;
};

void EscreverCampo(TPerfil& ini, const Escrita& e) {
  const QString& t = e.tabela;
  ini.WriteString(t + QStringLiteral(".Campos"), e.campo, e.tipo);
  ini.WriteString(t + QStringLiteral(".DisplayLabel"), e.campo, e.legenda);
  if (!e.valorPadrao.isEmpty())
    ini.WriteString(t + QStringLiteral(".ValorDefault"), e.campo, e.valorPadrao);
  else if (!e.novaTabela)
    ini.DeleteKey(t + QStringLiteral(".ValorDefault"), e.campo);
  if (e.obrigatorio)
    ini.WriteString(t + QStringLiteral(".Obrigatorio"), e.campo, QStringLiteral("1"));
  else if (!e.novaTabela)
    ini.DeleteKey(t + QStringLiteral(".Obrigatorio"), e.campo);
}

void Escrever(TPerfil& ini, const Escrita& e) {
  ini.IniciarLote();
  if (e.novaTabela) {
    ini.WriteString(QStringLiteral("tabelas"), e.tabela, e.legendaTabela + QStringLiteral("|Tipos1"));
    ini.WriteString(e.tabela + QStringLiteral(".campos"), QStringLiteral("cod"), QStringLiteral("autoinc*"));
    ini.WriteString(e.tabela + QStringLiteral(".DisplayLabel"), QStringLiteral("cod"), QStringLiteral("Código"));
  }
  EscreverCampo(ini, e);
  if (e.novaTabela) {
    ini.WriteString(e.tabela + QStringLiteral(".campos"), QStringLiteral("ativo"), QStringLiteral("integer"));
    ini.WriteString(e.tabela + QStringLiteral(".indices"), QStringLiteral("cod"), QStringLiteral("1"));
    ini.WriteString(e.tabela + QStringLiteral(".indices"), e.campo, QStringLiteral("1"));
  } else {
    if (!e.relacionamento.isEmpty())
      ini.WriteString(e.tabela + QStringLiteral(".Relacionamentos"), e.relacionamento.section(u'|', 0, 0),
                      e.relacionamento.section(u'|', 1));
    if (e.simNao) ini.WriteString(e.tabela + QStringLiteral(".DisplayText"), e.campo, kSimNao);
  }
  ini.ConcluirLote();
}

// The link "R.cod=T.F|shown" of a known table; false (told) when the linked
// table or its field is not in the dictionary.
bool MontarRelacionamento(const TPerfil& dic, const DeclaracaoCampoUsuario& d, Escrita& e) {
  const QString r = d.tabelaRelacionada.trimmed();
  if (r.isEmpty()) return true;
  const QString mostrado = d.campoRelacionado.trimmed();
  if (!dic.ValueExists(QStringLiteral("tabelas"), r) ||
      (!mostrado.isEmpty() && !dic.ValueExists(r + QStringLiteral(".campos"), mostrado))) {
    Recusar(QStringLiteral("Tabela relacionada inválida"),
            QStringLiteral("A tabela relacionada ou o campo a exibir não existe no dicionário de dados."));
    return false;
  }
  e.relacionamento = r + u'|' + r + QStringLiteral(".cod=") + e.tabela + u'.' + e.campo + u'|' + mostrado;
  return true;
}

// Whether a declared type is of the kind chosen: the kind's type word or
// first word ("numeric" for "numeric(15,2)"), or the kind the dialog shows
// for it (a text for any "char", else the first kind that names the type).
bool MesmoTipo(const QString& tipo, int escolhido) {
  const QStringList tipos = TiposCampoUsuario();
  const QString item = tipos.value(escolhido).section(u'|', 0, 0);
  if (tipo == item.section(u',', 1) || tipo.startsWith(item.section(u',', 0, 0))) return true;
  if (tipo.contains(QLatin1String("char"))) return escolhido == 0;
  for (int i = 0; i < tipos.size(); ++i)
    if (tipos[i].contains(tipo)) return i == escolhido;
  return false;
}

// A field the table already has: the schema check never retypes a column
// and only widens a limited text, so the declaration changes only in what
// the check can carry out.  The same kind keeps the stored type (and its
// key mark); a wider text takes the new size; anything else is refused to
// a user, saying why, before anything is written.  A part of the program
// declaring a field it needs takes the field as the table has it then.
bool TipoRedeclarado(const QString& atual, int tipo, bool programa, Escrita& e) {
  const bool chave = atual.contains(u'*');
  const QString base = QString(atual).remove(u'*').trimmed().toLower();
  const QString campo = QStringLiteral("O campo ") + e.campo + QStringLiteral(" já existe como ") + base;
  auto recusar = [&](const QString& motivo) {
    if (programa) {
      e.tipo = atual;
      return true;
    }
    Recusar(QStringLiteral("Campo não alterado"), campo + QStringLiteral(".|") + motivo);
    return false;
  };
  if (!MesmoTipo(base, tipo))
    return recusar(QStringLiteral("O banco de dados não muda o tipo de um campo existente; crie um campo novo."));
  if (tipo != 0 || e.tipo == base) {
    e.tipo = atual;
    return true;
  }
  const int tamanhoAtual = TamanhoDeclarado(base);
  if (tamanhoAtual > 0 && TamanhoDeclarado(e.tipo) > tamanhoAtual) {
    e.tipo += chave ? QStringLiteral("*") : QString();
    return true;
  }
  return recusar(QStringLiteral("O tamanho de um campo de texto só pode ser aumentado."));
}

// Drops the column unless a row holds a value in it; false when one does.
// The table is locked first, so no workstation writes a value between the
// look and the drop.
bool DerrubarColunaVazia(const QString& tabela, const QString& campo) {
  if (!ExisteColuna(tabela, campo)) return true;   // declared, never created
  const QString t = NomeDDL(tabela), c = NomeDDL(campo);
  TransacaoGuarda transacao;
  Conexao->ExecSQL(QStringLiteral("lock table ") + t + QStringLiteral(" in access exclusive mode"));
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select 1 from ") + t + QStringLiteral(" where ") + c + QStringLiteral(" is not null limit 1");
  q.Open();
  if (!q.IsEmpty()) return false;
  q.Close();
  Conexao->ExecSQL(QStringLiteral("alter table ") + t + QStringLiteral(" drop column ") + c);
  transacao.Confirmar();
  return true;
}

void ApagarDeclaracao(const QString& arquivo, const QString& tabela, const QString& campo) {
  TPerfil ini(arquivo);
  ini.IniciarLote();
  for (const char* secao : kSecoesCampo) ini.DeleteKey(tabela + QLatin1String(secao), campo);
  ini.ConcluirLote();
}
}  // namespace

QStringList TiposCampoUsuario() {
  return {QStringLiteral("char,character|Texto Limitado"),        QStringLiteral("blob,bytea|Texto sem Limite"),
          QStringLiteral("date,date|Data"),                       QStringLiteral("numeric,double precision|Número com casa decimal"),
          QStringLiteral("integer,integer|Número inteiro"),       QStringLiteral("smallint,integer|Sim ou Não"),
          QStringLiteral("time,time|Hora")};
}

int TipoSimNao() { return 5; }

QString PalavraTipoCampo(int tipo, const QString& tamanho, QString* motivo) {
  const QStringList tipos = TiposCampoUsuario();
  if (tipo < 0 || tipo >= tipos.size()) {
    if (motivo) *motivo = QStringLiteral("Escolha o tipo do campo.");
    return QString();
  }
  const QString palavra = tipos[tipo].section(u'|', 0, 0).section(u',', 1);
  if (tipo != 0) return palavra;
  bool ok = false;
  const int n = tamanho.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 999 || tamanho.trimmed().size() > 3) {
    if (motivo) *motivo = QStringLiteral("O tamanho do texto deve ser um número de 1 a 999.");
    return QString();
  }
  return palavra + u'(' + QString::number(n) + u')';
}

bool NomeUsuarioValido(const QString& nome, QString& motivo) {
  const QString n = nome.trimmed().toLower();
  if (n.isEmpty())
    motivo = QStringLiteral("o nome não foi informado.");
  else if (n.size() > 63)
    motivo = QStringLiteral("o nome \"") + n + QStringLiteral("\" tem mais de 63 caracteres.");
  else if (!NomeValido(n))
    motivo = QStringLiteral("o nome \"") + n +
             QStringLiteral("\" deve começar por uma letra e conter apenas letras sem acento, números e \"_\".");
  else if (PalavraReservada(n))
    motivo = QStringLiteral("\"") + n + QStringLiteral("\" é uma palavra reservada do banco de dados.");
  else
    return true;
  return false;
}

namespace {
bool DeclararCampo(const DeclaracaoCampoUsuario& d, bool programa, QString& tabela) {
  Escrita e;
  e.tabela = NomeConferido(d.tabela, QStringLiteral("Tabela"));
  if (e.tabela.isEmpty()) return false;
  e.campo = NomeConferido(d.campo, QStringLiteral("Campo"));
  if (e.campo.isEmpty()) return false;
  QString motivo;
  e.tipo = PalavraTipoCampo(d.tipo, d.tamanho, &motivo);
  if (e.tipo.isEmpty()) {
    Recusar(QStringLiteral("Tipo inválido"), motivo);
    return false;
  }
  TPerfil dic(kTabelas);
  e.novaTabela = !dic.ValueExists(QStringLiteral("tabelas"), e.tabela);
  if (!e.novaTabela) {
    const QString atual = dic.ReadString(e.tabela + QStringLiteral(".campos"), e.campo).trimmed();
    if (!atual.isEmpty() && !TipoRedeclarado(atual, d.tipo, programa, e)) return false;
    if (!MontarRelacionamento(dic, d, e)) return false;
    e.simNao = d.tipo == TipoSimNao();
  }
  e.legenda = d.legenda;
  e.valorPadrao = d.valorPadrao;
  e.obrigatorio = d.obrigatorio;
  e.legendaTabela = d.legendaTabela;
  {
    TPerfil ger(kTabGer);
    Escrever(ger, e);
  }
  Escrever(dic, e);
  dic.WriteString(kGeral, kConferido, QStringLiteral("0"));
  tabela = e.tabela;
  return true;
}
}  // namespace

bool DeclararCampoUsuario(const DeclaracaoCampoUsuario& d, QString& tabela) {
  return PodeAlterarCampos() && DeclararCampo(d, false, tabela);
}

bool DeclararCampoPrograma(const DeclaracaoCampoUsuario& d, QString& tabela) { return DeclararCampo(d, true, tabela); }

bool ExcluirCampoUsuario(const QString& tabela, const QString& campo) {
  if (!PodeAlterarCampos()) return false;
  const QString t = tabela.trimmed().toLower(), c = campo.trimmed().toLower();
  if (!TPerfil(kTabelas).ValueExists(t + QStringLiteral(".campos"), c)) {
    Recusar(kErroExcluir, QStringLiteral("O campo não foi encontrado"));
    return false;
  }
  if (!TPerfil(kTabGer).ValueExists(t + QStringLiteral(".campos"), c)) {
    Recusar(kErroExcluir, QStringLiteral("O campo foi encontrado porém é um campo do sistema, somente campos criados "
                                         "pelo usuário pode ser excluído"));
    return false;
  }
  if (!DerrubarColunaVazia(t, c)) {
    Recusar(kErroExcluir, QStringLiteral("Existem registros que possuem conteúdo nesse campo, limpe esse campo e tente "
                                         "excluir novamente"));
    return false;
  }
  ApagarDeclaracao(kTabGer, t, c);
  ApagarDeclaracao(kTabelas, t, c);
  return true;
}

void ConferirTabelasAlteradas(const QStringList& tabelas) {
  for (const QString& t : tabelas) {
    // The check adds columns only while the dictionary counts as unchecked,
    // and marks it checked when done: unmark it before each table.
    TPerfil(kTabelas).WriteString(kGeral, kConferido, QStringLiteral("0"));
    ConferirTabelas(QString(), true, nullptr, nullptr, t);
  }
  TPerfil(kTabelas).WriteString(kGeral, kConferido, QStringLiteral("1"));
}
