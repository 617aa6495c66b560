// The quote's printout: the layouts of the older naming moved into place,
// the e-mail of the engine's preview addressed to the customer on the
// seller's behalf, and the quote's own print options.
#include <QFile>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "reports/engine/layout.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/impressao_documento.h"

namespace {

// A move whose source is missing, or whose target exists, does nothing.
void MoverLayoutOrc(const QString& de, const QString& para) {
  const QString origem = ResolverCaminho(de), destino = ResolverCaminho(para);
  if (QFile::exists(origem) && !QFile::exists(destino)) QFile::rename(origem, destino);
}

// \ini\Orc.ini and its alternatives \ini\Orc-<name>.ini become
// \ini\ImpOrc.ini and \ini\ImpOrc-<name>.ini.
void MoverLayoutsAntigosOrc() {
  const QString antigo = QStringLiteral("\\ini\\Orc.ini"), novo = QStringLiteral("\\ini\\ImpOrc.ini");
  MoverLayoutOrc(antigo, novo);
  if (!QFile::exists(ResolverCaminho(novo))) return;
  for (const QString& nome : AlternativasLayout(TIni(novo)))
    MoverLayoutOrc(ArquivoAlternativo(antigo, nome), ArquivoAlternativo(novo, nome));
}

QString EmailOrc(const char* sql, const TField* codigo) {
  if (!codigo || codigo->IsNull()) return QString();
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(sql), {codigo->AsInteger()});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

}  // namespace

void tcadOrc::PrepararImpressao(tRelSof1& motor, DadosImpressaoDocumento& dados) {
  MoverLayoutsAntigosOrc();
  motor.vAssEma = QStringLiteral("Orçamento");
  motor.vEma = EmailOrc("select coalesce(email, '') from cliente where cod = $1", p->FindField(QStringLiteral("CodCli")));
  motor.vEmaRes = EmailOrc("select coalesce(email, '') from vendedor where cod = $1", p->FindField(QStringLiteral("CodVen")));
  dados.todasAsLinhas = true;
  dados.lotes = true;
  dados.linhasObservacao = 100;
  dados.transporte = false;
}
