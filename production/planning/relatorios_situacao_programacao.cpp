// The production programme of a chart lane: its items cut back into their
// parts, one pair of lines each, then the total pieces and time.
#include "business/grade_celulas.h"
#include "production/planning/impressao_situacao.h"
#include "production/planning/relatorios_situacao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

struct PartesItemGrafico {
  QString referencia, produto, cliente, venda, ordem, quantidade, tempo;
};

QString DepoisDe(const QString& linha, const QString& rotulo) {
  const qsizetype i = linha.indexOf(rotulo);
  return i < 0 ? QString() : linha.mid(i + rotulo.size());
}

// "OP: n Qtde:q Tempo: t" and the four lines before it.
PartesItemGrafico PartesDoItem(const QString& texto) {
  const QStringList l = QString(texto).remove(u'\r').split(u'\n');
  PartesItemGrafico p;
  p.referencia = DepoisDe(l.value(0), QStringLiteral("Referen: "));
  p.produto = DepoisDe(l.value(1), QStringLiteral("Produto: "));
  p.cliente = DepoisDe(l.value(2), QStringLiteral("Cliente: "));
  p.venda = DepoisDe(l.value(3), QStringLiteral("Venda..: "));
  const QString ultima = l.value(4);
  p.tempo = DepoisDe(ultima, QStringLiteral(" Tempo: ")).trimmed();
  p.quantidade = DepoisDe(ultima.section(QStringLiteral(" Tempo: "), 0, 0), QStringLiteral(" Qtde:")).trimmed();
  p.ordem = DepoisDe(ultima.section(QStringLiteral(" Qtde:"), 0, 0), QStringLiteral("OP: ")).trimmed();
  return p;
}

}  // namespace

QString SomarTemposProgramacao(const QStringList& tempos) {
  long long horas = 0, minutos = 0, segundos = 0;
  for (const QString& t : tempos) {
    const QStringList partes = t.split(u':');
    horas += partes.value(0).trimmed().toLongLong();
    minutos += partes.value(1).trimmed().toLongLong();
    segundos += partes.value(2).trimmed().toLongLong();
  }
  minutos += segundos / 60, segundos %= 60;
  horas += minutos / 60, minutos %= 60;
  return QString::asprintf("%lld:%02lld:%02lld", horas, minutos, segundos);
}

void ImprimirProgramacao(tRelSof1& r, const ProgramacaoFaixa& p) {
  IniciarRelatorioTexto(r, 12, 0, nullptr);
  r.texto.ColunaSeguinteTexto = 1;
  const QString regua(80, u'-');
  ImprimirCabecalhoAcompanhamento(
      r, ModeloDoCabecalho(ImpressaoAcompanhamento::Programacao, QString()),
      {QStringLiteral("Dia...: ") + p.dia.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("Etapa.: ") + p.etapa},
      {});
  int& linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++linha, QStringLiteral("Referen "));
  r.ImprimeTexto(10, linha, QStringLiteral("Produto "));
  ++linha;
  for (const auto& [coluna, titulo] : TitulosColunas{{1, QStringLiteral("Cliente ")},
                                                     {45, QStringLiteral("Venda ")},
                                                     {55, QStringLiteral(" OP")},
                                                     {62, QStringLiteral("Qtde")},
                                                     {72, QStringLiteral("Horas")}})
    r.ImprimeTexto(coluna, linha, titulo);
  r.ImprimeTexto(1, ++linha, regua);
  double quantidade = 0;
  QStringList tempos;
  for (const QString& texto : p.itens) {
    const PartesItemGrafico i = PartesDoItem(texto);
    r.ImprimeTexto(1, ++linha, i.referencia);
    r.ImprimeTexto(10, linha, i.produto);
    r.ImprimeTexto(1, ++linha, i.cliente.left(42));
    r.ImprimeTexto(45, linha, i.venda);
    r.ImprimeTexto(55, linha, i.ordem);
    r.ImprimeTexto(62, linha, i.quantidade);
    r.ImprimeTexto(72, linha, QString(i.tempo).remove(u'.'));
    quantidade += i.quantidade.toDouble();
    tempos << i.tempo;
  }
  if (!p.itens.isEmpty()) {
    r.ImprimeTexto(1, ++linha, regua);
    r.ImprimeTexto(1, ++linha, QStringLiteral("Totais"));
    r.ImprimeTexto(62, linha, FormatarNumeroN(quantidade));
    r.ImprimeTexto(72, linha, SomarTemposProgramacao(tempos));
  }
  r.finalizar(true);
}
