#include "invoicing/nfse/lote_sarandi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <cmath>

#include "business/sql_meu.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/filtros.h"
#include "foundation/geral/transacao.h"

namespace {
QString ZerosLote(const QString& texto, int tamanho) { return texto.rightJustified(tamanho, u'0'); }

QString TextoLote(const QString& v, int t) { return FormatarCampoLote(v, t, 1); }
QString DigitosLote(const QVariant& v, int t) { return FormatarCampoLote(v, t, 5); }

// Money in cents, as the file writes its value columns.
qint64 CentavosLote(Decimal valor) { return valor.Arredondar(2).Bruto() / 100; }

QString CabecalhoLote(const QString& im, const QDate& hoje) {
  return QStringLiteral("1") + TextoLote(QStringLiteral("NFE_LOTE"), 12) + TextoLote(im, 8) + QStringLiteral("010") +
         FormatarCampoLote(hoje, 8, 7);
}

// The detail line of one note; false when no note has the key.
bool DetalheLote(int c, QString& linha, Decimal& valLiq) {
  const ResultadoPg n = ExecutarMeu(
      QStringLiteral("select n.valliq, n.cgc, n.insest, n.razsoc, n.rua, n.bai, n.cid, n.uf, n.cep, "
                     "(select email from cliente where cod = n.codcli), "
                     "(select codser from itenotfi where cnotfis = n.c order by cod limit 1), "
                     "(select mer from itenotfi where cnotfis = n.c order by cod limit 1) "
                     "from notfis n where n.c = $1"),
      {c});
  if (!n.Linhas()) return false;
  valLiq = DecimalEm(n, 0, 0);
  const QString valor = DigitosLote(CentavosLote(valLiq), 15);
  const QString insEst = TextoEm(n, 0, 2);
  linha = QStringLiteral("2") + TextoLote(QCoreApplication::applicationName(), 12) + QStringLiteral("1") +
          TextoLote(TextoEm(n, 0, 10), 7) + QStringLiteral("T") + valor + valor +
          TextoLote(SomenteLetrasNumeros(TextoEm(n, 0, 1)), 15) + QString(8, u' ') +
          (insEst.toUpper() == QLatin1String("ISENTO") ? QString(8, u' ') : TextoLote(SomenteLetrasNumeros(insEst), 8)) +
          TextoLote(TextoEm(n, 0, 3), 100) + TextoLote(TextoEm(n, 0, 4), 50) + QString(10, u' ') + QString(30, u' ') +
          TextoLote(TextoEm(n, 0, 5), 30) + TextoLote(TextoEm(n, 0, 6), 50) + TextoLote(TextoEm(n, 0, 7), 2) +
          TextoLote(TextoEm(n, 0, 8), 8) + TextoLote(TextoEm(n, 0, 9), 100) + TextoLote(TextoEm(n, 0, 11), 255);
  return true;
}

QList<int> ChavesLote(const QString& lista) {
  QList<int> chaves;
  for (const QString& c : lista.split(u';', Qt::SkipEmptyParts)) chaves << c.trimmed().toInt();
  return chaves;
}
}  // namespace

QString FormatarCampoLote(const QVariant& valor, int tamanho, int tipo) {
  switch (tipo) {
    case 1:
      return RemoverAcentos(valor.toString().leftJustified(tamanho, u' ', true)).toUpper();
    case 3:
      if (tamanho == 6) return valor.toDate().toString(QStringLiteral("ddMMyy"));
      if (tamanho == 8) return valor.toDate().toString(QStringLiteral("ddMMyyyy"));
      return {};
    case 4:
      return ZerosLote(SomenteLetrasNumeros(QString::asprintf("%.2f", valor.toDouble())), tamanho);
    case 5:
      return ZerosLote(SomenteLetrasNumeros(valor.toString()).left(tamanho), tamanho);
    case 6:
      return valor.toDateTime().toString(QStringLiteral("HHmmss"));
    case 7:
      return valor.toDate().toString(QStringLiteral("yyyyMMdd"));
    default:
      return {};
  }
}

QStringList MontarLoteSarandi(const QString& lista, const QString& im, const QDate& hoje) {
  QStringList linhas{CabecalhoLote(im, hoje)};
  Decimal total;
  int detalhes = 0;
  for (int c : ChavesLote(lista)) {
    QString linha;
    Decimal valLiq;
    if (!DetalheLote(c, linha, valLiq)) continue;
    linhas << linha;
    total += valLiq;
    ++detalhes;
  }
  const QString soma = DigitosLote(CentavosLote(total), 15);
  linhas << QStringLiteral("9") + QStringLiteral("%1").arg(detalhes, 10, 10, QLatin1Char('0')) + soma + soma;
  return linhas;
}

QString NomeArquivoLoteSarandi(const QString& pasta, const QDate& hoje) {
  return QDir(pasta).filePath(QStringLiteral("NFE_LOTE-") + hoje.toString(QStringLiteral("yyyyMMdd")) +
                              QStringLiteral(".Txt"));
}

bool GravarLoteSarandi(const QString& arquivo, const QStringList& linhas, const QString& lista) {
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  for (const QString& linha : linhas) f.write(linha.toLatin1() + "\r\n");
  if (!f.commit()) return false;
  TransacaoProcedimento t;
  for (int c : ChavesLote(lista)) ExecutarMeu(QStringLiteral("update notfis set sitnfe = 3 where c = $1"), {c});
  t.Confirmar();
  return true;
}

void GerarNotaFiscalServicoLoteSarandi(const QString& lista, const QString& arquivoNFe) {
  const QString im = TIni(arquivoNFe).ReadString(QStringLiteral("Emitente"), QStringLiteral("IM"));
  const QDate hoje = Relogio::Hoje();
  const QStringList linhas = MontarLoteSarandi(lista, im, hoje);
  QString pasta;
  if (!SelecionarPasta(QStringLiteral("Escolha uma Pasta para Salvar o arquivo de notas em Lote"),
                       QStringLiteral("c:"), pasta))
    return;
  const QString arquivo = NomeArquivoLoteSarandi(pasta, hoje);
  if (!GravarLoteSarandi(arquivo, linhas, lista)) {
    ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Não foi possível gravar o arquivo ") + arquivo, 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Concluído"),
                 QStringLiteral("Arquivo de Nota Fiscal de Serviço em Lote Gravado na Pasta") + u'\r' + arquivo, 4, 1);
}
