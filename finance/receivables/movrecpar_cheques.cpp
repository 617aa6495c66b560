#include "finance/receivables/movrecpar_cheques.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextStream>
#include <cmath>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/datas/calendario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

QDate DataChequeRec(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QString TextoDataChequeRec(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QDate MesSeguinteChequeRec(const QDate& d) { return d.isValid() ? d.addDays(DiasDoMes(0, d)) : d; }

// A copy of row origem appended at the end; its index.
int CopiarLinhaChequeRec(QTableWidget* g, int origem) {
  const int nova = g->rowCount();
  g->setRowCount(nova + 1);
  for (int c = 0; c < g->columnCount(); ++c) DefinirCelula(g, nova, c, Celula(g, origem, c));
  return nova;
}

}  // namespace

void PrepararGradeChequesRec(QTableWidget* g) {
  g->setColumnCount(8);
  g->setRowCount(1);
  g->setHorizontalHeaderLabels({QStringLiteral("Cód"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                                QStringLiteral("Conta"), QStringLiteral("Cheque"), QStringLiteral("VlrCheque"),
                                QStringLiteral("Pré-Datado"), QStringLiteral("Emitente")});
  const int m = QFontMetrics(g->font()).horizontalAdvance(u'm');
  const int letras[] = {4, 15, 8, 11, 7, 9, 10, 15};
  for (int c = 0; c < 8; ++c) g->setColumnWidth(c, letras[c] * m + 4);
  g->verticalHeader()->hide();
}

bool LerCmc7ChequeRec(QTableWidget* g, int linha, const QString& texto) {
  if (texto.size() != 34) return false;
  DefinirCelula(g, linha, 2, texto.mid(4, 4));
  DefinirCelula(g, linha, 3, texto.mid(25, 6) + u'-' + texto.mid(31, 1));
  DefinirCelula(g, linha, 4, texto.mid(13, 6));
  DefinirCelula(g, linha, 0, texto.mid(1, 3));
  return true;
}

QString NomeBancoChequeRec(const QString& codigo) {
  bool numero = false;
  const int cod = codigo.trimmed().toInt(&numero);
  if (!numero) return QString();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ban from banco where cod = $1"), {cod});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QStringLiteral("não encontrado");
}

Decimal SomarChequesRec(const QTableWidget* g) {
  Decimal soma;
  for (int i = 0; i < g->rowCount(); ++i) soma += ConverterMoeda(Celula(g, i, 5));
  return soma;
}

FimChequesRec CompletarChequesRec(QTableWidget* g, int linhaAtual, const ContextoChequesRec& c) {
  const Decimal resto = c.devido - SomarChequesRec(g);
  const Decimal centavo = Decimal::DeBruto(100);
  if (resto == centavo) return FimChequesRec::Proximo;
  if (resto < centavo) return FimChequesRec::ContaTroco;
  const Decimal primeiro = ConverterMoeda(Celula(g, 0, 5));
  if (c.repetirPrimeiro && linhaAtual == 0 && primeiro > Decimal() && Celula(g, 0, 0).trimmed() != QLatin1String("998")) {
    const double quociente = c.devido.ParaDouble() / primeiro.ParaDouble();
    if (quociente - std::floor(quociente) < 0.01) {
      const int n = static_cast<int>(std::lround(quociente));
      for (int k = 1; k < n; ++k) {
        const int nova = CopiarLinhaChequeRec(g,
                                              g->rowCount() - 1);
        DefinirCelula(g, nova, 6, TextoDataChequeRec(MesSeguinteChequeRec(DataChequeRec(Celula(g, nova, 6)))));
      }
      return FimChequesRec::NovaLinha;
    }
  }
  const int anterior = g->rowCount() - 1;
  const int nova = CopiarLinhaChequeRec(g, anterior);
  bool numero = false;
  const long long ch = Celula(g, anterior, 4).trimmed().toLongLong(&numero);
  if (numero) DefinirCelula(g, nova, 4, QStringLiteral("%1").arg(ch + 1, 6, 10, QLatin1Char('0')));
  DefinirCelula(g, nova, 5, FormatoValorRec(resto, 9));
  if (!c.manterData) DefinirCelula(g, nova, 6, TextoDataChequeRec(MesSeguinteChequeRec(DataChequeRec(Celula(g, anterior, 6)))));
  if (nova < c.vencimentos.size() && nova < c.valores.size()) {
    DefinirCelula(g, nova, 6, TextoDataChequeRec(c.vencimentos[nova]));
    DefinirCelula(g, nova, 5, FormatoValorRec(c.valores[nova], 9));
  }
  return FimChequesRec::NovaLinha;
}

bool GravarGradeArquivo(const QTableWidget* g, const QString& arquivo) {
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray dados;
  for (int i = 0; i < g->rowCount(); ++i) {
    QString linha;
    for (int c = 0; c < g->columnCount(); ++c) linha += Celula(g, i, c) + u'\t';
    dados += linha.toUtf8() + "\r\n";
  }
  f.write(dados);
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  return f.commit();
}

bool CarregarGradeArquivo(QTableWidget* g, const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  g->setRowCount(0);
  for (const QString& linha : linhas) {
    const int i = g->rowCount();
    g->setRowCount(i + 1);
    const QStringList celulas = linha.split(u'\t');
    for (int c = 0; c < g->columnCount() && c < celulas.size(); ++c) DefinirCelula(g, i, c, celulas[c]);
  }
  if (g->rowCount() == 0) g->setRowCount(1);
  return true;
}

QString ArquivoChequesUsuarioRec() {
  return QDir(PastaArquivosTemporarios).filePath(QStringLiteral("cheque") + Pg.gCodUsuario.trimmed() + QStringLiteral(".txt"));
}
