#include "finance/collection/relatorio_cheques.h"

#include <QListWidget>
#include <QPushButton>

#include "business/codigos_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"

QString CondicoesCheques::Valor(const QVariant& valor) {
  valores_ << valor;
  return QStringLiteral(":p%1").arg(valores_.size());
}

QString CondicoesCheques::ListaInteiros(const QString& lista) {
  return Valor(ArrayListaDigitadaMeu(lista)) + QStringLiteral("::int[]");
}

void CondicoesCheques::Grupo(const QStringList& alternativas) {
  if (alternativas.isEmpty()) return;
  linhas_ << QStringLiteral("and (");
  for (qsizetype i = 0; i < alternativas.size(); ++i) {
    if (i > 0) linhas_ << QStringLiteral("or");
    linhas_ << alternativas[i];
  }
  linhas_ << QStringLiteral(")");
}

bool TemCodigosCheques(const QString& lista) {
  for (const QString& s : lista.split(u',', Qt::SkipEmptyParts))
    if (!s.trimmed().isEmpty()) return true;
  return false;
}

void MontarConsultaCheques(Consulta& q, const QStringList& desenho, const CondicoesCheques& condicoes,
                           const QListWidget* ordem) {
  q.Close();
  q.SQL = MontarSqlRelatorio(desenho.join(u'\n'), condicoes.Linhas(), ClausulaOrdemRelatorio(ordem).join(u'\n'))
              .split(u'\n');
  for (qsizetype i = 0; i < condicoes.Valores().size(); ++i)
    q.SetParam(QStringLiteral("p%1").arg(i + 1), condicoes.Valores()[i]);
}

int CabecalhoCheques(tRelSof1& r, const QString& titulo, int colunaData, int colunaPagina, int largura) {
  int linha = ImprimirCabecalhoTexto(r, titulo, colunaData, colunaPagina);
  r.ImprimeTexto(1, ++linha, QString(largura, u'-'));
  return linha;
}

void ExecutarRelatorioCheques(TForm& form, const ImpressaoCheques& impressao) {
  auto imprimir = [impressao] {
    tRelSof1& r = *RelSof1;
    IniciarRelatorioTexto(r, impressao.tamanhoFonte, 0, impressao.dados);
    if (impressao.inicio) impressao.inicio();
    impressao.cabecalho(r);
    impressao.primeiro();
    while (!impressao.acabou()) {
      impressao.linha(r);
      if (r.texto.EjetarPagina && !impressao.acabou()) {
        r.EjectTexto();
        impressao.cabecalho(r);
      }
    }
    impressao.fim(r);
    r.finalizar(true);
  };
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\") + form.objectName() + QStringLiteral(".ini"),
                         imprimir);
}

ImpressaoCheques ImpressaoSobreConsulta(Consulta& q) {
  ImpressaoCheques i;
  i.dados = &q;
  i.primeiro = [&q] { q.First(); };
  i.acabou = [&q] { return q.Eof(); };
  return i;
}

QString SituacaoCheque(int con) {
  switch (con) {
    case 1: return QStringLiteral("Depósito");
    case 2: return QStringLiteral("Pagamento");
    case -1: return QStringLiteral("Devolvido");
    case -2: return QStringLiteral("Dev.Defin");
    default: return QStringLiteral("Carteira");
  }
}

QString ValorNCheques(const Decimal& valor, int largura) { return valor.Formatar(2, true).rightJustified(largura); }

QString ValorFCheques(const Decimal& valor, int largura) { return valor.Formatar(2, false).rightJustified(largura); }
