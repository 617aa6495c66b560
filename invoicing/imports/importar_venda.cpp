#include "invoicing/imports/importar_venda.h"

#include <QFile>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/faturamento.h"
#include "invoicing/imports/importacao_nota_venda.h"

namespace {
// A database whose city codes the server numbers was not set up for
// importing sales from another database.
bool CidadeNumeradaPeloServidor() {
  const auto info = LerTabela(*Conexao, QStringLiteral("cidade"));
  if (!info) return false;
  for (const ColunaCatalogo& c : info->colunas)
    if (c.nome == QLatin1String("cod")) return c.autoInc;
  return false;
}
}  // namespace

ImportacaoNotaVenda::ImportacaoNotaVenda(const FormularioImportacaoVenda& f, std::vector<LinhaRespostaVenda> linhas,
                                         QString codPed, QString codCfo, QString natOpe, QString datSai,
                                         QString horSai)
    : f_(f),
      linhas_(std::move(linhas)),
      codPed_(std::move(codPed)),
      codCfo_(std::move(codCfo).trimmed()),
      natOpe_(std::move(natOpe)),
      datSai_(std::move(datSai)),
      horSai_(std::move(horSai)),
      impSai_(f.ImpSai || FaturouVenda) {}

ImportacaoNotaVenda::~ImportacaoNotaVenda() = default;

bool ImportacaoNotaVenda::LerLinha() {
  if (proxima_ >= linhas_.size()) {
    proxima_ = linhas_.size() + 1;
    return false;
  }
  ++proxima_;
  return true;
}

const LinhaRespostaVenda* ImportacaoNotaVenda::Atual() const {
  return proxima_ >= 1 && proxima_ <= linhas_.size() ? &linhas_[proxima_ - 1] : nullptr;
}

bool ImportacaoNotaVenda::AtualE(std::initializer_list<const char*> chaves) const {
  const LinhaRespostaVenda* l = Atual();
  if (!l) return false;
  for (const char* c : chaves)
    if (l->chave == QLatin1String(c)) return true;
  return false;
}

void ImportacaoNotaVenda::Recusar(const QString& texto) {
  UltimaMensagemErro = texto;
  throw RecusaImportacao{};
}

void ImportacaoNotaVenda::RecusarComCaixa(const QString& titulo, const QString& texto) {
  throw RecusaImportacao{titulo, texto};
}

int ImportacaoNotaVenda::Executar() {
  UltimaMensagemErro.clear();
  try {
    return Corpo();
  } catch (const RecusaImportacao& r) {
    if (!r.titulo.isEmpty()) ExibirMensagem(r.titulo, r.texto, 1, 1);
  }
  ExibirMensagem(QStringLiteral("Nota não gerada"), UltimaMensagemErro, 1, 1);
  return 0;
}

// The answer read line by line: the issuer and its city, the party, then
// the note's number, header, movement, products, items, closing groups,
// links and gross value.  A refusal before the transaction leaves the
// registers written, one inside it undoes the note, its details and the
// products.
int ImportacaoNotaVenda::Corpo() {
  if (!LerLinha() || Atual()->vazia)
    Recusar(QStringLiteral("Venda não encontrada, verifique na base de dados que você deseja importar.||Se você usa "
                           "mais de uma base, verifique se a base correta está aberta.||Abra o Sistema de vendas."));
  LerEmitente();
  if (Atual()->chave != QLatin1String("CIDADE")) {
    CidadeDoEmitente();
  } else {
    LinhaCidade();
    LerLinha();
    LinhaPais();
    LerLinha();
  }
  if (!LinhaParte()) return 0;
  std::unique_ptr<TransacaoGuarda> transacao;
  if (!f_.antiga) transacao = std::make_unique<TransacaoGuarda>();
  try {
    GuardaUltimaNota();
    if (!transacao) transacao = std::make_unique<TransacaoGuarda>();
    FaturarVendasListadas();
    Numerar();
    if (f_.ProTer == QLatin1String("T")) NotaRecebida();
    InserirCabecalho();
    if (f_.ProTer != QLatin1String("T")) LerLinha();
    LinhaMovimento();
    LinhasProdutos();
    LinhasItens();
    GruposFinais();
    Vinculos();
    ValorBruto();
    GravarCabecalho();
  } catch (const RecusaImportacao&) {
    throw;
  } catch (const std::exception& e) {
    Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Mensagem:|") + TextoDaFalha(e));
  }
  transacao->Confirmar();
  return c_;
}

// The sales locked (code order) before the numbering's lock and any stock
// row; "invoiced" is decided on them as they are now, not on the sales form's
// earlier reading, so one sale never gets two fiscal documents.
void ImportacaoNotaVenda::FaturarVendasListadas() {
  if (f_.vendasFaturadas == FormularioImportacaoVenda::VendasFaturadas::Nao) return;
  QList<int> codigos;
  for (QString codigo : codPed_.split(u',', Qt::SkipEmptyParts)) {
    codigo = codigo.trimmed();
    if (!codigo.isEmpty() && !codigo.at(0).isDigit()) codigo.remove(0, 1);
    bool numero = false;
    const int cod = codigo.toInt(&numero);
    if (numero) codigos << cod;
  }
  if (codigos.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(notfisimp, 0) from pedsai where cod = any($1::integer[]) order by cod for update"),
      {VetorPg(codigos)});
  if (f_.vendasFaturadas == FormularioImportacaoVenda::VendasFaturadas::Primeira)
    for (int i = 0; i < r.Linhas(); ++i)
      if (InteiroEm(r, i, 0) == 1) RecusarComCaixa(QStringLiteral("Não pode Faturar"), QStringLiteral("Venda já faturada"));
  ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = any($1::integer[])"), {VetorPg(codigos)});
}

int ImportarVendaTxt(const FormularioImportacaoVenda& formulario, const QString& gDirTabImp, const QString& CodPed,
                     const QString& CodCFO, const QString& NatOpe, const QString& DatSai, const QString& HorSai) {
  if (CidadeNumeradaPeloServidor() && !FaturouVenda && !MonitoraReqFat) {
    ExibirMensagem(QStringLiteral("Importando venda txt"),
                   QStringLiteral("Para iniciar o uso de importar venda vá em Utilitários > Outros Utilitários "
                                  "Avançados > Importação de Venda > Configurar para Importar"),
                   4, 1);
    return 0;
  }
  const QString caminho = ResolverCaminho(gDirTabImp + QStringLiteral("/Req.res"));
  QByteArray conteudo;
  {
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly)) conteudo = arquivo.readAll();
  }
  int c = 0;
  try {
    c = ImportacaoNotaVenda(formulario, LerRespostaVenda(conteudo), CodPed, CodCFO, NatOpe, DatSai, HorSai).Executar();
  } catch (...) {
    QFile::remove(caminho);
    throw;
  }
  QFile::remove(caminho);
  return c;
}
