#include "invoicing/form/guardas_nota.h"

namespace {
const char* const TextoAutorizadaNota =
    "Não é possível fazer alteração nesse tipo de nota fiscal, faça um cancelamento e emita outra nota caso tenha "
    "ficado algum dado incorreto";
const char* const TextoEmProcessoNota =
    "Nota Fiscal em processo, favor enviar novamente para verificar o status da nota.";

RecusaNota MensagemNota(const QString& titulo, const QString& texto, int figura = 1) {
  RecusaNota r;
  r.titulo = titulo;
  r.texto = texto;
  r.figura = figura;
  return r;
}

RecusaNota AvisoNota(int sit) {
  RecusaNota r;
  r.tipo = RecusaNota::Tipo::AvisoNfe;
  r.sitNfe = sit;
  return r;
}

RecusaNota AssinadaNota(int sit) {
  return MensagemNota(sit == 7 ? QStringLiteral("Nota Fiscal Off-Line")
                               : QStringLiteral("Nota Fiscal Eletrônica Autorizada"),
                      QString::fromUtf8(TextoAutorizadaNota));
}

bool CanceladaOuDenegada(int sit) { return sit == 5 || sit == 6; }

QString DataNota(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

int LerSitNfe(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? n : -1;
}

std::optional<RecusaNota> RecusaEdicao(const EstadoNota& e, bool canNot, bool perguntaRespondida) {
  if (e.sitNfe == 3 && e.mod == QLatin1String("55"))
    return MensagemNota(QStringLiteral("Nota Fiscal Eletrônica Autorizada"), QString::fromUtf8(TextoAutorizadaNota));
  if (CanceladaOuDenegada(e.sitNfe)) return AvisoNota(e.sitNfe);
  if (e.imp == 1 && !canNot && !perguntaRespondida) {
    RecusaNota r = MensagemNota(QStringLiteral("Nota Fiscal Impressa"), QStringLiteral("Deseja Alterar?"), 2);
    r.tipo = RecusaNota::Tipo::Pergunta;
    return r;
  }
  if (e.sitNfe == 1) return MensagemNota(QStringLiteral("Não pode alterar"), QString::fromUtf8(TextoEmProcessoNota), 4);
  return std::nullopt;
}

std::optional<RecusaNota> RecusaExclusao(const EstadoNota& e, bool ultima) {
  if (e.sitNfe == 1) return MensagemNota(QStringLiteral("Não pode excluir"), QString::fromUtf8(TextoEmProcessoNota), 4);
  if (e.sitNfe == 3) {
    RecusaNota r = AssinadaNota(3);
    r.tipo = RecusaNota::Tipo::Cancelamento;
    return r;
  }
  if (CanceladaOuDenegada(e.sitNfe)) return AvisoNota(e.sitNfe);
  if (e.proprio && !ultima)
    return MensagemNota(QStringLiteral("Não pode Excluir"),
                        QStringLiteral("Não é possível excluir Nota Fiscal que não seja a última."));
  if (e.imp == 1) return MensagemNota(QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal Impressa"));
  return std::nullopt;
}

std::optional<RecusaNota> RecusaDocumentoAssinado(const EstadoNota& e, const QStringList& colunasAlteradas) {
  if (e.sitNfe != 3 && e.sitNfe != 7) return std::nullopt;
  static const QStringList livres{"rom",    "ordent", "trared",    "codpedsai", "qua",       "esp",
                                  "mar",    "num",    "vol",       "pesliq",    "pesbru",    "cidoritra",
                                  "uforitra", "codibgoritra", "ciddestra", "ufdestra", "codibgdestra"};
  for (const QString& c : colunasAlteradas)
    if (!livres.contains(c.toLower())) return AssinadaNota(e.sitNfe);
  return std::nullopt;
}

bool DocumentoPodeMudar(int sitNfe) { return sitNfe == -1 || sitNfe == 0 || sitNfe == 2 || sitNfe == 4; }

std::optional<RecusaNota> RecusaAlteracaoDocumento(const EstadoNota& e) {
  if (DocumentoPodeMudar(e.sitNfe)) return std::nullopt;
  if (e.sitNfe == 1) return MensagemNota(QStringLiteral("Não pode alterar"), QString::fromUtf8(TextoEmProcessoNota), 4);
  if (e.sitNfe == 3 || e.sitNfe == 7) return AssinadaNota(e.sitNfe);
  if (CanceladaOuDenegada(e.sitNfe)) return AvisoNota(e.sitNfe);
  return AssinadaNota(3);
}

std::optional<RecusaNota> RecusaItensNota(const EstadoNota& e, const QString& titulo) {
  if (e.sitNfe == 1) return MensagemNota(titulo, QString::fromUtf8(TextoEmProcessoNota), 4);
  if (e.imp == 1) return MensagemNota(QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal Impressa"));
  return RecusaAlteracaoDocumento(e);
}

std::optional<RecusaNota> RecusaPrecosNota(const EstadoNota& e) {
  if (e.imp == 1) return MensagemNota(QStringLiteral("Nota Fiscal já Impressa"), QStringLiteral("Não pode alterar"));
  return RecusaAlteracaoDocumento(e);
}

std::optional<RecusaNota> RecusaConfirmacao(const CabecalhoNota& c, const QDate& hoje, bool dataAnteriorUltima) {
  const QString titulo = QStringLiteral("Não pode confirmar");
  if (!c.proprio && c.inserindo && c.semNumero)
    return MensagemNota(titulo, QStringLiteral("Você precisa informar o número da nota fiscal."));
  if (dataAnteriorUltima) return MensagemNota(titulo, QStringLiteral("Data menor que a última nota"));
  if ((c.codCatCfo.trimmed().isEmpty() && c.cfop.trimmed().isEmpty()) || c.natOpe.trimmed().isEmpty())
    return MensagemNota(QStringLiteral("Não pode confirmar!"),
                        QStringLiteral("O campo Operação ou CFOP da nota fiscal está em branco ou é inexistente."));
  if (c.proprio && c.datEmi.isValid() && c.datEmi > hoje)
    return MensagemNota(titulo, QStringLiteral("Data de Emissão ") + DataNota(c.datEmi) +
                                    QStringLiteral("está com data futura não tolerada pela Receita."));
  if (c.proprio && c.datEmi.isValid() && hoje.addDays(-LimiteDiasEmissaoNota) > c.datEmi)
    return MensagemNota(titulo, QStringLiteral("Data de Emissão ") + DataNota(c.datEmi) +
                                    QStringLiteral("Data está abaixo do limite da Receita.(168horas)"));
  if (c.datSai.isValid() && c.datEmi.isValid() && c.datSai > c.datEmi.addDays(30))
    return MensagemNota(titulo, QStringLiteral("Data de saída superior a 30 dias da data de emissão da nota"));
  static const QStringList modelos{"55", "1A", "65", "F", "01"};
  if (c.proprio && !modelos.contains(c.mod.trimmed()))
    return MensagemNota(titulo, QStringLiteral("Modelo da Nota Fiscal não conhecido, caso esse modelo exista entre em "
                                               "contato com o suporte para cadastrá-lo"));
  return std::nullopt;
}
