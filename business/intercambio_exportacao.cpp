#include "business/intercambio_exportacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <libpq-fe.h>

#include "business/intercambio_formato.h"
#include "business/intercambio_tabelas.h"
#include "business/sql_meu.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"

namespace {
QHash<QString, QString> CidadesPorIbge() {
  QHash<QString, QString> cidades;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, codibg from cidade where codibg is not null"));
  for (int i = 0; i < r.Linhas(); ++i) cidades.insert(TextoEm(r, i, 0), TextoEm(r, i, 1));
  return cidades;
}

std::optional<InfoTabela> TabelaDoBancoIntercambio(const QString& tabela) { return LerTabela(*Conexao, NomeSimples(tabela)); }

bool TemColunaIntercambio(const InfoTabela& t, const QString& coluna) {
  for (const ColunaCatalogo& c : t.colunas)
    if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// "order by" the primary key, so a file is the same for the same rows.
QString OrdemChaveIntercambio(const InfoTabela& t, const QString& prefixo = {}) {
  QStringList partes;
  for (int k : t.chave) partes << prefixo + Aspas(t.colunas[k].nome);
  return partes.isEmpty() ? QString() : QStringLiteral(" order by ") + partes.join(QStringLiteral(", "));
}

const QString NaoExportadoIntercambio = QStringLiteral("(exportou = 0 or exportou is null)");

class EscritaCaixa {
public:
  explicit EscritaCaixa(QIODevice& saida) : saida_(saida) {}

  void Escrever(const QString& tabela, const QString& sql) {
    const ResultadoPg r = ExecutarMeu(sql);
    const QByteArray linhas = LinhasIntercambio(tabela, r);
    if (saida_.write(linhas) != linhas.size()) throw EArquivo(QStringLiteral("Erro ao gravar o arquivo de exportação"), QString());
  }

  // The table's rows not yet exported, then their mark; a table without
  // the mark goes whole.
  void Movimento(const QString& tabela) {
    const auto info = TabelaDoBancoIntercambio(tabela);
    if (!info) return;
    const bool marca = TemColunaIntercambio(*info, QStringLiteral("exportou"));
    const QString nome = Aspas(info->nome);
    Escrever(tabela, QStringLiteral("select * from ") + nome + (marca ? QStringLiteral(" where ") + NaoExportadoIntercambio : QString()) +
                         OrdemChaveIntercambio(*info));
    if (marca) ExecutarMeu(QStringLiteral("update ") + nome + QStringLiteral(" set exportou = 1 where ") + NaoExportadoIntercambio);
  }

private:
  QIODevice& saida_;
};

// The customers, suppliers and guides the movements not yet exported name,
// each when the movement table has its mark (a guide or supplier is
// written once per movement).
struct CadastroCaixa {
  const char* movimento;
  const char* tabela;
  const char* sql;
};

const CadastroCaixa CadastrosCaixa[] = {
    {"pedsai", "cliente",
     "select * from cliente where cod in (select codcli from pedsai where pedsai.exportou = 0 or "
     "pedsai.exportou is null) order by cod"},
    {"pedent", "forneced",
     "select * from forneced where cod in (select codfor from pedent where pedent.exportou = 0 or "
     "pedent.exportou is null) order by cod"},
    {"pedsai", "guia",
     "select g.* from pedsai p join guia g on g.cod = p.codgui where (p.exportou = 0 or p.exportou is null) "
     "order by p.cod"},
    {"pagar", "forneced",
     "select f.* from pagar p join forneced f on f.cod = p.codfor where (p.exportou = 0 or p.exportou is null) "
     "order by p.cod"},
};

void EscreverCadastrosIntercambio(EscritaCaixa& e) {
  for (const CadastroCaixa& c : CadastrosCaixa)
    if (TemColunaExportou(QString::fromUtf8(c.movimento)) && TabelaDoBancoIntercambio(QString::fromUtf8(c.tabela)))
      e.Escrever(QString::fromUtf8(c.tabela), QString::fromUtf8(c.sql));
}

// Appends the part to arquivo; on failure the file is cut back (or removed).
class AcrescimoSaida {
public:
  explicit AcrescimoSaida(const QString& arquivo) : arquivo_(arquivo), existia_(QFile::exists(arquivo)) {
    tamanho_ = existia_ ? QFileInfo(arquivo).size() : 0;
  }
  void Acrescentar(QIODevice& parte) {
    QFile f(arquivo_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
      throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo_ + QStringLiteral(": ") + f.errorString(), arquivo_);
    feito_ = true;
    parte.seek(0);
    while (!parte.atEnd()) {
      const QByteArray bloco = parte.read(1 << 16);
      if (f.write(bloco) != bloco.size())
        throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo_ + QStringLiteral(": ") + f.errorString(), arquivo_);
    }
    if (!f.flush()) throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo_, arquivo_);
  }
  void Desfazer() {
    if (!feito_) return;
    if (existia_) QFile(arquivo_).resize(tamanho_);
    else QFile::remove(arquivo_);
  }

private:
  QString arquivo_;
  bool existia_;
  qint64 tamanho_ = 0;
  bool feito_ = false;
};

// The whole export under one snapshot; the file part is written first.
void GravarCaixaIntercambio(QFile& parte, int categoria, const std::function<void(const QString&)>& mostrarTabela) {
  ExecutarMeu(QStringLiteral("set transaction isolation level repeatable read"));
  EscritaCaixa e(parte);
  EscreverCadastrosIntercambio(e);
  QStringList tabelas = TabelasCaixaIntercambio();
  tabelas << NomeEstoqueFilial(categoria);
  for (const QString& tabela : tabelas) {
    if (mostrarTabela) mostrarTabela(tabela);
    e.Movimento(tabela);
  }
  if (!parte.flush())
    throw EArquivo(QStringLiteral("Erro ao gravar o arquivo de exportação"), QString());
}
}  // namespace

QByteArray LinhasIntercambio(const QString& tabela, const ResultadoPg& r) {
  std::vector<QString> colunas;
  std::vector<TFieldType> tipos;
  for (int c = 0; c < r.Colunas(); ++c) {
    colunas.push_back(QString::fromUtf8(PQfname(r.get(), c)));
    tipos.push_back(TipoDoOid(PQftype(r.get(), c)));
  }
  const bool cliente = tabela.compare(QStringLiteral("cliente"), Qt::CaseInsensitive) == 0;
  const QHash<QString, QString> cidades = cliente ? CidadesPorIbge() : QHash<QString, QString>();
  QByteArray saida;
  for (int i = 0; i < r.Linhas(); ++i) {
    Linha valores;
    for (int c = 0; c < r.Colunas(); ++c) valores.push_back(r.ValorEm(i, c));
    saida += EscreverLinhaIntercambio(tabela, ItensDaLinha(tabela, colunas, tipos, valores, cliente ? &cidades : nullptr));
  }
  return saida;
}

void AtualizarEstoqueFilial(int categoria) {
  const QString tabela = NomeEstoqueFilial(categoria);
  CriarEstoqueFilial(tabela);
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("delete from ") + Identificador(tabela));
  ExecutarMeu(QStringLiteral("insert into %1 (codmer, estest) select codmer, sum(estest) from iteest "
                             "where codest = $1::integer and codmer is not null group by codmer")
                  .arg(Identificador(tabela)),
              {categoria});
  t.Confirmar();
}

bool TemColunaExportou(const QString& tabela) {
  const auto info = TabelaDoBancoIntercambio(tabela);
  return info && TemColunaIntercambio(*info, QStringLiteral("exportou"));
}

void AdicionarColunasExportou() {
  for (const QString& tabela : {QStringLiteral("pedent"), QStringLiteral("trodev"), QStringLiteral("itetrode"),
                               QStringLiteral("reqmat"), QStringLiteral("itereqma"), QStringLiteral("devcom"),
                               QStringLiteral("itedevco")}) {
    const auto info = TabelaDoBancoIntercambio(tabela);
    if (info && !TemColunaIntercambio(*info, QStringLiteral("exportou")))
      ExecutarMeu(QStringLiteral("alter table ") + Aspas(info->nome) + QStringLiteral(" add exportou integer"));
  }
}

void ExportarCaixaIntercambio(const QString& arquivo, int categoria,
                              const std::function<void(const QString&)>& mostrarTabela) {
  const QString destino = ResolverCaminho(arquivo);
  QTemporaryFile parte(QFileInfo(destino).absoluteDir().filePath(QStringLiteral(".saida-XXXXXX")));
  if (!parte.open()) throw EArquivo(QStringLiteral("Não foi possível gravar em ") + QFileInfo(destino).absolutePath(), destino);
  AcrescimoSaida acrescimo(destino);
  try {
    TransacaoGuarda transacao;
    GravarCaixaIntercambio(parte, categoria, mostrarTabela);
    acrescimo.Acrescentar(parte);
    transacao.Confirmar();
  } catch (...) {
    acrescimo.Desfazer();
    throw;
  }
}

void ExportarTabelasIntercambio(const QString& arquivo, const QStringList& tabelas,
                                const ProgressoTabelasIntercambio& progresso) {
  QSaveFile f(ResolverCaminho(arquivo));
  if (!f.open(QIODevice::WriteOnly)) throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo, arquivo);
  // One snapshot for every table; the rows come a page at a time through
  // a cursor, so the memory held does not grow with the table.
  TransacaoGuarda leitura;
  for (const QString& tabela : tabelas) {
    const auto info = TabelaDoBancoIntercambio(tabela);
    if (!info) continue;
    const QString nome = Aspas(info->nome);
    if (progresso.tabela)
      progresso.tabela(tabela, ExecutarMeu(QStringLiteral("select count(*) c from ") + nome).Texto(0, 0).toLongLong());
    ExecutarMeu(QStringLiteral("declare cursor_intercambio no scroll cursor for select * from ") + nome +
                OrdemChaveIntercambio(*info));
    long long feitas = 0;
    for (;;) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("fetch forward 2000 from cursor_intercambio"));
      if (r.Linhas() == 0) break;
      const QByteArray linhas = LinhasIntercambio(tabela, r);
      if (f.write(linhas) != linhas.size()) throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo, arquivo);
      feitas += r.Linhas();
      if (progresso.linhas) progresso.linhas(feitas);
    }
    ExecutarMeu(QStringLiteral("close cursor_intercambio"));
  }
  leitura.Confirmar();
  if (!f.commit()) throw EArquivo(QStringLiteral("Não foi possível gravar ") + arquivo, arquivo);
}
