#include "shell/intercambio_resumo.h"

#include <QDate>
#include <QFile>

#include "business/intercambio_formato.h"
#include "business/sql_meu.h"
#include "foundation/relogio.h"

namespace {
struct ResumoLido {
  QDate data = QDate(1900, 1, 1);
  QString categoria = QStringLiteral("0");
  bool temCategoria = false;
};

void LerLinhaResumo(const LinhaIntercambio& linha, ResumoLido& r) {
  if (linha.tabela != QStringLiteral("PEDSAI") && linha.tabela != QStringLiteral("VENCON") &&
      linha.tabela != QStringLiteral("PEDENT"))
    return;
  for (const auto& [nome, valor] : linha.itens) {
    if (nome.compare(QStringLiteral("DAT"), Qt::CaseInsensitive) == 0) {
      const QDate d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
      if (d.isValid() && d > r.data) r.data = d;
    } else if (!r.temCategoria && nome.compare(QStringLiteral("CODCAT"), Qt::CaseInsensitive) == 0) {
      bool inteiro = false;
      valor.trimmed().toInt(&inteiro);
      if (inteiro) {
        r.categoria = valor.trimmed();
        r.temCategoria = true;
      }
    }
  }
}

QString NomeDaFilialCodigo(const QString& codigo) {
  try {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cat from categori where cod = $1::integer"), {codigo});
    if (r.Linhas() > 0 && !TextoEm(r, 0, 0).isEmpty()) return TextoEm(r, 0, 0);
  } catch (const std::exception&) {
  }
  return codigo;
}
}  // namespace

QString ResumoCaixa(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    Relogio::Dormir(5000);
    f.open(QIODevice::ReadOnly);
  }
  ResumoLido r;
  while (f.isOpen() && !f.atEnd()) {
    QByteArray bytes = f.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    LerLinhaResumo(LerLinhaIntercambio(bytes), r);
  }
  return QStringLiteral("Filial ") + NomeDaFilialCodigo(r.categoria) + QStringLiteral(" até dia ") +
         r.data.toString(QStringLiteral("dd/MM/yyyy"));
}
