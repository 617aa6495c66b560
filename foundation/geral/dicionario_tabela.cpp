#include "foundation/geral/dicionario_tabela.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_catalogo.h"
#include "foundation/geral/dicionario_ddl.h"
#include "foundation/geral/dicionario_progresso.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"

namespace {

const QString SecaoGeral = QStringLiteral("geral");
const QString TentouConferir = QStringLiteral("TentouConferir");

QString TextoDoErro(const std::exception& e) { return QString::fromUtf8(e.what()); }

std::vector<CampoDicionario> LerCampos(const TIni& dic, const QString& tabela) {
  const QString secao = tabela + QStringLiteral(".campos");
  std::vector<CampoDicionario> campos;
  for (const QString& chave : dic.ReadSection(secao)) campos.push_back(LerDeclaracaoCampo(chave, dic.ReadString(secao, chave)));
  return campos;
}

// Whether a table that exists will get a statement in this run: only then is
// the table written down as being changed (a rewrite of the whole
// dictionary), so that a run that stops half-way is known at the next one.
// A new table is one statement, all or nothing: it is written down only when
// that statement fails.
bool TabelaPrecisaAlterar(const ConferenciaEmCurso& c, TabelaBanco* tb, const std::vector<CampoDicionario>& campos) {
  if (!tb || !c.colunas) return false;
  for (const CampoDicionario& f : campos) {
    const ColunaBanco* col = tb->Coluna(f.nome);
    if (!col || (f.tipo == QLatin1String("integer") && col->autoInc) ||
        (f.tipo == QLatin1String("autoinc") && !col->autoInc))
      return true;
  }
  return false;
}

void MarcarTabelaEmConferencia(ConferenciaEmCurso& c, const QString& tabela) {
  c.estado.WriteString(SecaoGeral, TentouConferir, tabela);
}

QWidget* JanelaPrincipal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("fMenPri")) return w;
  return nullptr;
}

// A table without fields: the dictionary is incomplete.  True: go on.
bool ContinuarSemCampos(const ConferenciaEmCurso& c, const QString& tabela) {
  const int r = ExibirMensagem(QStringLiteral("Arquivo ") + c.nomeArquivo + QStringLiteral(" incompleto"),
                               QStringLiteral("A tabela ") + tabela +
                                   QStringLiteral(" está sem a seção [campos], deseja que o sistema tente se corrigir?"),
                               2, 2);
  if (r != 1) return true;
  // Start-up rebuilds the dictionary from its parts.
  QFile::remove(ResolverCaminho(c.estado.FileName()));
  FinalizarOperacoes(JanelaPrincipal());
  return false;
}

// The statement of a new table, or empty (and a logged failure) when a name
// or type of its key fields may not go into a statement.
QString ComandoDeCriacao(const QString& tabela, const std::vector<CampoDicionario>& colunas) {
  try {
    return ComandoCriarTabela(tabela, colunas);
  } catch (const EDatabaseError&) {
    RegistrarFalhaTabela(tabela);
    return {};
  }
}

// A new table is one statement.  When the column pass is due it carries every
// field, so the pass finds nothing left to add.  Should the server refuse it
// (a type word it does not know), the table is written down as being changed
// and created with its key fields, and the column pass adds the others one
// by one, reporting the one refused.
TabelaBanco* CriarTabela(ConferenciaEmCurso& c, const QString& tabela, const std::vector<CampoDicionario>& campos) {
  const std::vector<CampoDicionario> chaves = ColunasDeCriacao(campos, false);
  std::vector<CampoDicionario> colunas = c.colunas ? ColunasDeCriacao(campos, true) : chaves;
  const QString comando = ComandoDeCriacao(tabela, colunas);
  if (comando.isEmpty()) return nullptr;
  try {
    c.conexao.ExecSQL(comando);
  } catch (const EDatabaseError&) {
    MarcarTabelaEmConferencia(c, tabela);
    if (colunas.size() == chaves.size()) throw;
    colunas = chaves;
    c.conexao.ExecSQL(ComandoCriarTabela(tabela, colunas));
  }
  TabelaBanco& tb = c.catalogo.Adicionar(tabela);
  for (const CampoDicionario& f : colunas)
    tb.colunas.push_back({f.nome, TamanhoDeclarado(f.tipo), f.tipo == QLatin1String("autoinc")});
  return &tb;
}

// Opens the table and reads it in the order of each of its indexes, to the
// last row and the one before it.
void LerPelosIndices(TConexao& conexao, const QString& tabela) {
  Tabela t;
  t.SetConnection(&conexao);
  t.SetTableName(tabela);
  t.Open();
  if (t.FieldCount() == 0) return;
  const QString filtro = t.Fields().front()->FieldName() + QStringLiteral("='50'");
  for (const Tabela::IndexDef& indice : t.IndexDefs()) {
    t.SetIndexFieldNames(indice.Fields);
    t.SetFilter(filtro);
    t.SetFiltered(true);
    t.Last();
    t.Prior();
  }
}

// The read test; true when it failed (the failure is logged).  The table an
// interrupted run left behind counts as failed at once.
bool FalhouLeitura(ConferenciaEmCurso& c, const QString& tabela) {
  try {
    if (tabela == c.retida) {
      c.estado.DeleteKey(SecaoGeral, TentouConferir);
      throw tMeuErro(QStringLiteral("Conferência interrompida"));
    }
    LerPelosIndices(c.conexao, tabela);
    return false;
  } catch (const std::exception&) {
    RegistrarFalhaTabela(tabela);
    c.retida.clear();
    return true;
  }
}

bool ExisteValorMaisLongo(TConexao& conexao, const QString& tabela, const QString& campo, int n) {
  return ExecutarPg(conexao, ConsultaValorMaisLongo(tabela, campo), {QString::number(n)}).Linhas() > 0;
}

void ConferirCampo(ConferenciaEmCurso& c, TabelaBanco& tb, const QString& tabela, const CampoDicionario& f) {
  ColunaBanco* col = tb.Coluna(f.nome);
  if (!col) {
    c.conexao.ExecSQL(ComandoAdicionarCampo(tabela, f));
    tb.colunas.push_back({f.nome, TamanhoDeclarado(f.tipo), f.tipo == QLatin1String("autoinc")});
    return;
  }
  if (f.tipo == QLatin1String("integer") && col->autoInc) {
    c.conexao.ExecSQL(ComandoSemDefault(tabela, col->nome));
    col->autoInc = false;
    return;
  }
  if (f.tipo == QLatin1String("autoinc") && !col->autoInc) {
    // A code column given back to the server (an import configuration
    // undone): without its sequence every new row would lack a code.
    if (ExecutarPg(c.conexao, ConsultaColunaInteira(), {tabela, col->nome}).Linhas() == 0) return;
    for (const QString& comando : ComandosComSequencia(tabela, col->nome)) c.conexao.ExecSQL(comando);
    col->autoInc = true;
    return;
  }
  const int n = TamanhoDeclarado(f.tipo);
  // A database made before the dictionary widened a field keeps the old
  // width, and every longer value written there would fail; it is widened,
  // never narrowed.
  if (n > 0 && col->tamanhoTexto > 0 && col->tamanhoTexto < n) {
    c.conexao.ExecSQL(ComandoAlargarCampo(tabela, f));
    col->tamanhoTexto = n;
    return;
  }
  if (n > 0 && col->tamanhoTexto > n && ExisteValorMaisLongo(c.conexao, tabela, col->nome, n))
    ExibirMensagem(QStringLiteral("Não foi possível alterar o tamanho do campo"),
                   QStringLiteral("Tabela: ") + tabela + QStringLiteral(" - Campo: ") + f.nome +
                       QStringLiteral("|No tabelas.ini o tamanho desse campo está com ") + QString::number(n) +
                       QStringLiteral(" porém existem informações já cadastradas cujo o tamanho é superior a esse "
                                      "tamanho, sendo assim não foi possível alterar o tamanho do campo, favor redefir "
                                      "esse campo nos arquivos inis correspondentes."),
                   1, 1);
}

// Missing columns are added; a failure of one field is shown and the check
// goes on with the next.
void ConferirCampos(ConferenciaEmCurso& c, TabelaBanco& tb, const QString& tabela,
                    const std::vector<CampoDicionario>& campos) {
  for (const CampoDicionario& f : campos) {
    c.progresso.Campo(QStringLiteral("Campo: ") + f.nome);
    try {
      ConferirCampo(c, tb, tabela, f);
    } catch (const std::exception& e) {
      ExibirMensagem(QStringLiteral("Erro ao criar o campo"),
                     QStringLiteral("Campo: ") + f.nome + QStringLiteral("|Tabela: ") + tabela +
                         QStringLiteral("||Mensagem:|") + TextoDoErro(e),
                     4, 1);
    }
  }
}

// A key field that stands elsewhere in the table than in the dictionary's
// field list cannot be moved without rebuilding the table: it is logged as a
// failure of the table, and the check goes on.
void ConferirPosicoesChave(const TabelaBanco& tb, const QString& tabela, const std::vector<CampoDicionario>& campos) {
  for (size_t i = 0; i < campos.size(); ++i) {
    if (!campos[i].chavePrimaria) continue;
    const int pos = tb.Posicao(campos[i].nome);
    if (pos >= 0 && pos != static_cast<int>(i)) {
      RegistrarFalhaTabela(tabela);
      return;
    }
  }
}

void MostrarIndices(ConferenciaEmCurso& c, const QString& tabela, const std::vector<CampoDicionario>& campos) {
  QStringList chaves;
  for (const CampoDicionario& f : campos)
    if (f.chavePrimaria) chaves << f.nome;
  c.progresso.Campo(QStringLiteral("Índice Primário: ") + chaves.join(u';'));
  for (const QString& indice : c.dicionario.ReadSection(tabela + QStringLiteral(".indices")))
    c.progresso.Campo(QStringLiteral("Índice Secundário: ") + indice);
}

}  // namespace

void RegistrarFalhaTabela(const QString& tabela) {
  TPerfil log(QStringLiteral("\\ini\\ConferirTabelas.ini"));
  log.WriteString(tabela, Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm")), QString());
}

bool ConferirTabela(ConferenciaEmCurso& c, const QString& tabela) {
  if (!NomeValido(tabela)) {
    // Never sent to the server: a name the program's own SQL could not reach.
    if (tabela == c.retida) c.retida.clear();
    RegistrarFalhaTabela(tabela);
    return true;
  }
  const bool eraRetida = tabela == c.retida;
  for (int passada = 1;; ++passada) {
    const std::vector<CampoDicionario> campos = LerCampos(c.dicionario, tabela);
    TabelaBanco* tb = c.catalogo.Tabela(tabela);
    if (TabelaPrecisaAlterar(c, tb, campos)) MarcarTabelaEmConferencia(c, tabela);
    c.progresso.Tabela(QStringLiteral("Tabela: ") + c.dicionario.ReadString(QStringLiteral("tabelas"), tabela).toLower());
    if (campos.empty() && !ContinuarSemCampos(c, tabela)) return false;
    if (!tb && !campos.empty()) tb = CriarTabela(c, tabela, campos);
    if (!tb) return true;
    if ((c.forcado || eraRetida) && FalhouLeitura(c, tabela) && passada == 1) continue;
    if (c.colunas) ConferirCampos(c, *tb, tabela, campos);
    ConferirPosicoesChave(*tb, tabela, campos);
    MostrarIndices(c, tabela, campos);
    return true;
  }
}
