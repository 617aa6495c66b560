#include "business/intercambio_importa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>
#include <utility>
#include <vector>

#include "business/intercambio_formato.h"
#include "business/intercambio_tabelas.h"
#include "business/sql_meu.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "business/quadro.h"

namespace {
PainelImportacao& PainelImportacaoAtual() {
  static PainelImportacao p;
  return p;
}

RecalculoImportacao& RecalculoImportacaoAtual() {
  static RecalculoImportacao r;
  return r;
}

void MostrarImportacao(const QString& tabela, const QString& registro) {
  if (PainelImportacaoAtual().mostrar) PainelImportacaoAtual().mostrar(tabela, registro);
}

// The recompute form is freed for the whole import and made again at its end.
struct RecalculoImportacaoSuspenso {
  RecalculoImportacaoSuspenso() {
    if (RecalculoImportacaoAtual()) RecalculoImportacaoAtual()(true);
  }
  ~RecalculoImportacaoSuspenso() {
    if (RecalculoImportacaoAtual()) RecalculoImportacaoAtual()(false);
  }
};

struct PainelImportacaoAberto {
  explicit PainelImportacaoAberto(const QString& legenda) {
    if (PainelImportacaoAtual().abrir) PainelImportacaoAtual().abrir(legenda);
  }
  ~PainelImportacaoAberto() {
    if (PainelImportacaoAtual().fechar) PainelImportacaoAtual().fechar();
  }
};

// The table a run of lines writes, as the catalogue describes it.
struct TabelaImportada {
  QString nome;            // upper-cased, as the line names it
  QString erro;            // not empty: every line of the table fails with it
  QString identificador;   // quoted
  std::vector<QString> colunas;
  std::vector<TFieldType> tipos;
  QHash<QString, int> porNome;  // lower-cased column -> index
  std::vector<int> chave;
  int codcid = -1;         // the customer's city column, when the table is the customers'
};

bool DeclaradaDicionarioIntercambio(const LeituraDicionario& dicionario, const QString& tabela) {
  return dicionario.Tabelas().contains(tabela, Qt::CaseInsensitive);
}

TabelaImportada AbrirTabelaImportada(const QString& nome, const LeituraDicionario& dicionario) {
  TabelaImportada t;
  t.nome = nome;
  if (!TabelaIntercambioAceita(nome)) {
    t.erro = QStringLiteral("A tabela ") + nome + QStringLiteral(" não pode ser importada.");
    return t;
  }
  if (TabelaEstoqueFilial(nome)) CriarEstoqueFilial(nome);
  else if (!DeclaradaDicionarioIntercambio(dicionario, nome)) {
    t.erro = QStringLiteral("A tabela ") + nome + QStringLiteral(" não está no dicionário de dados.");
    return t;
  }
  const auto info = LerTabela(*Conexao, NomeSimples(nome));
  if (!info) {
    t.erro = QStringLiteral("A tabela ") + nome + QStringLiteral(" não existe no banco de dados.");
    return t;
  }
  t.identificador = Aspas(info->nome);
  for (const ColunaCatalogo& c : info->colunas) {
    t.porNome.insert(c.nome.toLower(), int(t.colunas.size()));
    t.colunas.push_back(c.nome);
    t.tipos.push_back(TipoDoOid(c.tipo));
  }
  t.chave = info->chave;
  if (t.chave.size() > 5) t.erro = QStringLiteral("Indice maior que cinco campos");
  else if (t.chave.empty()) t.erro = QStringLiteral("Indice sem campos");
  if (info->nome == QStringLiteral("cliente")) t.codcid = t.porNome.value(QStringLiteral("codcid"), -1);
  return t;
}

// The local city with that IBGE code; nullopt when none.
std::optional<QString> CidadePorIbge(const QString& codIbg) {
  if (codIbg.trimmed().isEmpty()) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from cidade where trim(codibg::text) = $1 order by cod limit 1"), {codIbg.trimmed()});
  if (r.Linhas() == 0) return std::nullopt;
  return TextoEm(r, 0, 0);
}

// The line's values by column, in line order (a repeated column: the last).
std::vector<std::pair<int, Valor>> ValoresLinhaIntercambio(const TabelaImportada& t, const LinhaIntercambio& linha) {
  std::vector<std::pair<int, Valor>> valores;
  auto definir = [&valores](int coluna, Valor v) {
    for (auto& par : valores)
      if (par.first == coluna) return void(par.second = std::move(v));
    valores.emplace_back(coluna, std::move(v));
  };
  for (const auto& [nome, texto] : linha.itens) {
    if (t.codcid >= 0 && nome.compare(QStringLiteral("CODIBG"), Qt::CaseInsensitive) == 0) {
      if (const auto cidade = CidadePorIbge(texto)) definir(t.codcid, *cidade);
      continue;
    }
    const int coluna = t.porNome.value(nome.trimmed().toLower(), -1);
    if (coluna < 0) throw tMeuErro(QStringLiteral("Campo ") + nome + QStringLiteral(" não existe na tabela ") + t.nome);
    bool ok = false;
    Valor v = ValorDoTextoIntercambio(t.tipos[coluna], texto, ok);
    if (!ok) throw tMeuErro(QStringLiteral("Valor inválido para o campo ") + nome + QStringLiteral(": ") + texto);
    definir(coluna, std::move(v));
  }
  return valores;
}

QString CondicaoChaveIntercambio(const TabelaImportada& t, const std::vector<std::pair<int, Valor>>& valores,
                      std::vector<Valor>& parametros) {
  QStringList partes;
  for (int k : t.chave) {
    Valor v;
    for (const auto& [coluna, valor] : valores)
      if (coluna == k) v = valor;
    parametros.push_back(v);
    partes << Aspas(t.colunas[k]) + QStringLiteral(" = $") + QString::number(parametros.size());
  }
  return partes.join(QStringLiteral(" and "));
}

bool LinhaIntercambioIgual(const TabelaImportada& t, const std::vector<std::pair<int, Valor>>& valores,
                       const ResultadoPg& atual) {
  for (size_t i = 0; i < valores.size(); ++i) {
    const auto& [coluna, valor] = valores[i];
    if (TextoIntercambio(t.tipos[coluna], atual.ValorEm(0, int(i))) != TextoIntercambio(t.tipos[coluna], valor))
      return false;
  }
  return true;
}

void AtualizarLinhaIntercambio(const TabelaImportada& t, const std::vector<std::pair<int, Valor>>& valores) {
  std::vector<Valor> parametros;
  QStringList sets;
  for (const auto& [coluna, valor] : valores) {
    parametros.push_back(valor);
    sets << Aspas(t.colunas[coluna]) + QStringLiteral(" = $") + QString::number(parametros.size());
  }
  const QString onde = CondicaoChaveIntercambio(t, valores, parametros);
  ExecutarPg(*Conexao,
             QStringLiteral("update %1 set %2 where %3").arg(t.identificador, sets.join(QStringLiteral(", ")), onde),
             parametros);
}

// A new row keeps the exporter's keys; every text column goes (empty as
// ''), the others only with a value.
void InserirLinhaIntercambio(const TabelaImportada& t, const std::vector<std::pair<int, Valor>>& valores) {
  std::vector<Valor> parametros;
  QStringList colunas, marcas;
  for (const auto& [coluna, valor] : valores) {
    if (!valor && !CampoDeTexto(t.tipos[coluna])) continue;
    parametros.push_back(valor ? valor : Valor(QString()));
    colunas << Aspas(t.colunas[coluna]);
    marcas << QStringLiteral("$") + QString::number(parametros.size());
  }
  if (colunas.isEmpty()) throw tMeuErro(QStringLiteral("Linha sem valores"));
  ExecutarPg(*Conexao,
             QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(t.identificador, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
             parametros);
}

void GravarLinhaIntercambio(const TabelaImportada& t, const LinhaIntercambio& linha) {
  if (!t.erro.isEmpty()) throw tMeuErro(t.erro);
  const auto valores = ValoresLinhaIntercambio(t, linha);
  if (valores.empty()) return;
  QStringList lidas;
  for (const auto& par : valores) lidas << Aspas(t.colunas[par.first]);
  std::vector<Valor> parametros;
  const QString onde = CondicaoChaveIntercambio(t, valores, parametros);
  const ResultadoPg atual = ExecutarPg(
      *Conexao, QStringLiteral("select %1 from %2 where %3 limit 1").arg(lidas.join(QStringLiteral(", ")), t.identificador, onde),
      parametros);
  if (atual.Linhas() == 0) InserirLinhaIntercambio(t, valores);
  else if (!LinhaIntercambioIgual(t, valores, atual)) AtualizarLinhaIntercambio(t, valores);
}

// One line on its own: a failure undoes only it and is reported.
void ImportarLinhaIntercambio(const TabelaImportada& t, const LinhaIntercambio& linha) {
  QString erro;
  try {
    PontoSalvamento ponto;
    GravarLinhaIntercambio(t, linha);
    ponto.Confirmar();
    return;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
  }
  ExibirMensagem(QStringLiteral("Erro ao importar:") + t.nome, erro, 1, 1);
}

bool RenomearGeracao(const QDir& pasta, const QString& de, const QString& para) {
  QFile::remove(pasta.filePath(para));
  return QFile::rename(pasta.filePath(de), pasta.filePath(para));
}

// The older generations of base move up by one; the tenth is dropped.
void SubirGeracoesImportadas(const QDir& pasta, const QString& base) {
  QFile::remove(pasta.filePath(base + QStringLiteral("_Importado10")));
  for (int k = 9; k >= 0; --k) {
    const QString de = base + QStringLiteral("_Importado") + QString::number(k);
    if (QFile::exists(pasta.filePath(de))) RenomearGeracao(pasta, de, base + QStringLiteral("_Importado") + QString::number(k + 1));
  }
}

// saida.txt (and saida1.txt) become _Importado0; ten older generations are kept.
void GuardarGeracoesImportadas(const QDir& pasta) {
  for (const QString& base : {QStringLiteral("saida.txt"), QStringLiteral("saida1.txt")}) SubirGeracoesImportadas(pasta, base);
  const QString origem = pasta.filePath(QStringLiteral("saida.txt"));
  const QString destino = origem + QStringLiteral("_Importado0");
  if (!QFile::exists(origem)) return;  // another file was imported: nothing to keep
  if (RenomearGeracao(pasta, QStringLiteral("saida.txt"), QStringLiteral("saida.txt_Importado0"))) {
    MostrarImportacao(QString(), QStringLiteral("Renomeou o arquivo"));
  } else {
    MostrarImportacao(QString(), QStringLiteral("NÂO Renomeou o arquivo"));
    ExibirMensagem(QStringLiteral("Erro ao renomear"), origem + u'|' + destino, 1, 1);
  }
  if (QFile::exists(pasta.filePath(QStringLiteral("saida1.txt"))))
    RenomearGeracao(pasta, QStringLiteral("saida1.txt"), QStringLiteral("saida1.txt_Importado0"));
}

// Every product without a stock row in the current location gets one.
void CriarEstoqueProdutosImportados() {
  ExecutarMeu(QStringLiteral("insert into iteest (codest, codmer) select $1::integer, m.cod from mercador m "
                             "where not exists (select 1 from iteest i where i.codest = $1::integer and i.codmer = m.cod) "
                             "on conflict do nothing"),
              {CodEstoqueAtual});
}

// Reads every line; true when products were among them.
bool ImportarLinhas(QFile& arquivo) {
  const LeituraDicionario dicionario;
  TabelaImportada tabela;
  bool produtos = false;
  int contador = 0;
  while (!arquivo.atEnd()) {
    QByteArray bytes = arquivo.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    ++contador;
    const LinhaIntercambio linha = LerLinhaIntercambio(bytes);
    MostrarImportacao(linha.tabela, QString::number(contador));
    if (contador % 10 == 0) QCoreApplication::processEvents();
    if (linha.tabela.isEmpty()) continue;
    if (linha.tabela != tabela.nome) {
      try {
        tabela = AbrirTabelaImportada(linha.tabela, dicionario);
      } catch (const std::exception& e) {
        tabela = TabelaImportada{};
        tabela.nome = linha.tabela;
        tabela.erro = TextoDaFalha(e);
      }
      if (linha.tabela == QStringLiteral("MERCADOR")) produtos = true;
    }
    ImportarLinhaIntercambio(tabela, linha);
  }
  return produtos;
}
}  // namespace

PainelImportacao DefinirPainelImportacao(PainelImportacao painel) {
  return std::exchange(PainelImportacaoAtual(), std::move(painel));
}

RecalculoImportacao DefinirRecalculoImportacao(RecalculoImportacao recalculo) {
  return std::exchange(RecalculoImportacaoAtual(), std::move(recalculo));
}

QString PastaExportacao() {
  const TPerfil config(QStringLiteral("\\ini\\config.ini"));
  return ResolverCaminho(config.ReadString(QStringLiteral("geral"), QStringLiteral("LocExp"), QStringLiteral("/media")));
}

bool Importa(const QString& arquivo) {
  RecalculoImportacaoSuspenso recalculo;
  const QString caminho = arquivo.isEmpty() ? QDir(PastaExportacao()).filePath(QStringLiteral("saida.txt"))
                                            : ResolverCaminho(arquivo);
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;
  bool produtos = false;
  {
    PainelImportacaoAberto painel(QStringLiteral("Importando...") + caminho);
    produtos = ImportarLinhas(f);
    MostrarImportacao(QString(), QStringLiteral("Terminou a leitura do arquivo"));
    f.close();
    MostrarImportacao(QString(), QStringLiteral("Fechou o arquivo"));
    if (!caminho.contains(QStringLiteral("tabela"), Qt::CaseInsensitive)) GuardarGeracoesImportadas(QFileInfo(caminho).absoluteDir());
    MostrarImportacao(QString(), QStringLiteral("Terminou de Importar"));
    if (produtos) CriarEstoqueProdutosImportados();
  }
  return true;
}

bool GuardarGeracaoImportada(const QString& arquivo) {
  const QFileInfo info(arquivo);
  const QDir pasta = info.dir();
  SubirGeracoesImportadas(pasta, info.fileName());
  return RenomearGeracao(pasta, info.fileName(), info.fileName() + QStringLiteral("_Importado0"));
}
