#include "sales/reports/frame/texto_quadro.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>

#include "foundation/impressao/posicao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "reports/engine/saidas.h"

const QString kSemInformacoesQuadro = QStringLiteral("Não existem informações que satisfaçam a filtragem informada.");

namespace {
constexpr int kLarguraTextoPadrao = 132;
constexpr int kComprimentoTextoPadrao = 66;
const QString kConfigTexto = QStringLiteral("config.ini");
}  // namespace

TextoQuadro::TextoQuadro(QIODevice& saida, int largura, int comprimento, std::function<void(TextoQuadro&)> cabecalho)
    : saida_(saida), largura_(largura), comprimento_(comprimento), cabecalho_(std::move(cabecalho)) {}

int TextoQuadro::ProximaLinha() {
  Reservar(1);
  return LinhaImpressao + 1;
}

void TextoQuadro::Reservar(int linhas) {
  // A header that alone fills the page would eject forever: the block then
  // goes on the page as it is.
  if (LinhaImpressao + linhas <= comprimento_ || LinhaImpressao <= fimCabecalho_) return;
  SaltarPagina(saida_);
  Cabecalho();
}

void TextoQuadro::Cabecalho() {
  cabecalho_(*this);
  fimCabecalho_ = LinhaImpressao;
}

void TextoQuadro::Escrever(int coluna, int linha, const QString& texto) {
  EscreverNaPosicao(coluna, linha, texto, saida_);
}

void TextoQuadro::SemInformacoes() { Escrever(1, ProximaLinha(), kSemInformacoesQuadro); }

int LinhasComunsTextoQuadro(TextoQuadro& t, const QString& titulo) {
  const int w = t.Largura();
  const QDateTime agora = Relogio::Agora();
  t.Escrever(1, 1, QCoreApplication::applicationName());
  t.Escrever(w - 21, 1, QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
  t.Escrever(1, 2, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  t.Escrever(1, 3, titulo);
  t.Escrever(w - 6, 3, QStringLiteral("Pág: ") + QString::number(PaginaImpressao).rightJustified(2, u'0'));
  return 3;
}

void CabecalhoTextoQuadro(TextoQuadro& t, const QString& titulo, const QStringList& filtros,
                          const QList<ColunaRelatorio>& colunas) {
  const int w = t.Largura();
  int linha = LinhasComunsTextoQuadro(t, titulo) + 1;
  t.Escrever(1, linha, QString(w, u'='));
  for (const QString& filtro : filtros) t.Escrever(1, ++linha, filtro);
  ++linha;
  for (const ColunaRelatorio& c : colunas) t.Escrever(c.coluna, linha, c.titulo);
  t.Escrever(1, ++linha, QString(w, u'-'));
}

bool ExecutarTextoQuadro(const TForm& form, const std::function<void(TextoQuadro&)>& cabecalho,
                         const std::function<void(TextoQuadro&)>& corpo) {
  int largura = kLarguraTextoPadrao, comprimento = kComprimentoTextoPadrao;
  int lidaLargura = 0, lidoComprimento = 0;
  std::unique_ptr<SaidaTexto> saida;
  TAssRel assistente;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, kConfigTexto, form.objectName(), saida,
                                           {&lidaLargura, &lidoComprimento}, 2))
    return false;
  if (lidaLargura > 0) largura = lidaLargura;
  if (lidoComprimento > 0) comprimento = lidoComprimento;
  TextoQuadro t(saida->Dispositivo(), largura, comprimento, cabecalho);
  t.Cabecalho();
  corpo(t);
  SaltarPagina(t.Saida());
  saida->Fechar();
  return true;
}

void ConfigurarTextoQuadro(const TForm& form) {
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, kConfigTexto, form.objectName());
}

void ImprimirSemInformacoesQuadro(tRelSof1& r) {
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, kSemInformacoesQuadro);
}
