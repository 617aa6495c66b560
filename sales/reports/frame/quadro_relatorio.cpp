#include "sales/reports/frame/quadro_relatorio.h"

#include <QComboBox>

#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"

QString CondicoesRelatorio::Valor(const QVariant& valor) {
  valores_ << valor;
  return QStringLiteral(":p%1").arg(valores_.size());
}

QString CondicoesRelatorio::Inteiros(const QString& lista) {
  return Valor(VetorInteirosDigitados(lista)) + QStringLiteral("::integer[]");
}

QString CondicoesRelatorio::Textos(const QStringList& textos) {
  std::vector<std::optional<QString>> v;
  for (const QString& t : textos) v.emplace_back(t);
  return Valor(VetorTextosPg(v)) + QStringLiteral("::text[]");
}

void CondicoesRelatorio::Codigos(tEditFind* campo, const QString& coluna) {
  if (!campo || !campo->IsValid()) return;
  Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" = any(") + Inteiros(campo->Text()) + u')');
}

void CondicoesRelatorio::Periodo(const QString& coluna, const QDate& inicio, const QDate& fim) {
  Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" between ") + Valor(inicio) + QStringLiteral(" and ") +
           Valor(fim) + u' ');
}

void CondicoesRelatorio::ListaDigitada(const QString& coluna, const QString& digitado) {
  QStringList textos;
  for (const QString& t : digitado.split(u',', Qt::SkipEmptyParts))
    if (!t.trimmed().isEmpty()) textos << t.trimmed();
  if (textos.isEmpty()) return;
  Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" = any(") + Textos(textos) + u')');
}

QVariantMap CondicoesRelatorio::Parametros() const {
  QVariantMap p;
  for (qsizetype i = 0; i < valores_.size(); ++i) p.insert(QStringLiteral("p%1").arg(i + 1), valores_[i]);
  return p;
}

QString MontarSqlQuadro(const QString& modelo, const CondicoesRelatorio& condicoes, const QString& ordem) {
  // A template without the order marker takes a chosen order last, after
  // its conditions (which a template without markers takes at its end).
  if (!ordem.isEmpty() && !modelo.contains(QLatin1String("/*o*/"))) {
    const QString onde = modelo.contains(QLatin1String("/*w*/")) ? QString() : QStringLiteral("\n/*w*/");
    return MontarSqlRelatorio(modelo + onde + QStringLiteral("\n/*o*/"), condicoes.Linhas(), ordem);
  }
  return MontarSqlRelatorio(modelo, condicoes.Linhas(), ordem);
}

void AbrirConsultaQuadro(Consulta* q, const QString& modelo, const CondicoesRelatorio& condicoes,
                         const QString& ordem) {
  AbrirConsultaRelatorio(q, MontarSqlQuadro(modelo, condicoes, ordem), condicoes.Parametros());
}

QString OrdemEscolhida(const QComboBox* combo, const QStringList& clausulas) {
  if (!combo) return {};
  const int i = combo->currentIndex();
  return i >= 0 && i < clausulas.size() ? clausulas[i] : QString();
}

void ImprimirCabecalhoQuadro(tRelSof1& r, const QString& titulo, int largura, const QStringList& filtros,
                             const QList<ColunaRelatorio>& colunas) {
  int linha = ImprimirCabecalhoTexto(r, titulo, largura - 21, largura - 6);
  r.ImprimeTexto(1, ++linha, QString(largura, u'='));
  for (const QString& filtro : filtros) r.ImprimeTexto(1, ++linha, filtro);
  ++linha;
  for (const ColunaRelatorio& c : colunas) r.ImprimeTexto(c.coluna, linha, c.titulo);
  r.ImprimeTexto(1, ++linha, QString(largura, u'-'));
}

QString LinhaEmColunas(const QList<ColunaRelatorio>& colunas) {
  QString linha;
  for (const ColunaRelatorio& c : colunas) {
    linha = linha.leftJustified(c.coluna - 1, u' ', true);
    linha += c.titulo;
  }
  return linha;
}

void ExecutarImpressaoQuadro(const TForm& form, tRelSof1*& motor, const std::function<void()>& imprime) {
  ExecutarRelatorioTexto(motor, PastaSistema + QStringLiteral("\\ini\\") + form.objectName() + QStringLiteral(".ini"),
                         imprime);
}
