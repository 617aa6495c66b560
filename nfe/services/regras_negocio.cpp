#include "nfe/services/regras_negocio.h"

#include "foundation/relogio.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/estados.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/regras_negocio_apoio.h"

namespace regras_negocio {

std::int64_t Milissegundos(const QDateTime& dataHora) {
  if (!dataHora.isValid()) return 0;
  static const qint64 zero = QDate(1899, 12, 30).toJulianDay();
  return (dataHora.date().toJulianDay() - zero) * kMilissegundosDia + dataHora.time().msecsSinceStartOfDay();
}

void Verificacao::Adicionar(const char* mensagem) { erros += QString::fromUtf8(mensagem) + QStringLiteral("\r\n"); }

void Verificacao::AdicionarItem(const char* mensagem, const TDetCollectionItem& det) {
  erros += QString::fromUtf8(mensagem) + QString::number(det.Prod.nItem) + QStringLiteral("]\r\n");
}

void AplicarRegras(Verificacao& v, std::span<const Regra> regras) {
  for (const Regra& r : regras)
    if (r.falha(v)) v.Adicionar(r.mensagem);
}

void AplicarRegrasItem(Verificacao& v, const TDetCollectionItem& det, std::span<const RegraItem> regras) {
  for (const RegraItem& r : regras)
    if (r.falha(v, det)) v.AdicionarItem(r.mensagem, det);
}

bool Vazio(const QString& texto) { return texto.trimmed().isEmpty(); }

int DoisPrimeirosDigitos(int codigo) { return QString::number(codigo).left(2).toInt(); }

int CodigoUF(const QString& uf) { return ConverterUFCodigo(uf); }

bool MesmoDocumento(const QString& a, const QString& b) { return ExtrairDigitos(a) == ExtrairDigitos(b); }

}  // namespace regras_negocio

bool ValidarRegrasdeNegocios(const TNFe& nfe, const TConfiguracoes& configuracoes, QString& erro) {
  namespace rn = regras_negocio;
  rn::Verificacao v{nfe, configuracoes, rn::Milissegundos(Relogio::Agora()) + 300 * 1000, false, QString()};
  rn::RegrasGerais(v);
  if (nfe.Ide.modelo == 65) rn::RegrasNFCe(v);
  else if (nfe.Ide.modelo == 55) rn::RegrasNFe(v);
  rn::RegrasAutorizados(v);
  rn::RegrasItens(v);
  rn::RegrasTotaisPagamentos(v);
  erro.clear();
  if (v.erros.isEmpty()) return true;
  erro = QStringLiteral("Erro(s) nas Regras de negócios da nota: ") + QString::number(nfe.Ide.nNF) +
         QStringLiteral("\r\n") + v.erros;
  return false;
}

bool ValidarConcatChave(const TNFe& nfe) {
  const QString chave = ExtrairDigitos(nfe.infNFe.ID);
  const TIde& ide = nfe.Ide;
  const QDate emissao = ide.dEmi.isValid() ? ide.dEmi.date() : QDate(1899, 12, 30);
  return chave.mid(0, 2) == InteiroComZeros(ide.cUF, 2) &&
         chave.mid(2, 2) == InteiroComZeros(emissao.year() % 100, 2) &&
         chave.mid(4, 2) == InteiroComZeros(emissao.month(), 2) &&
         chave.mid(6, 14) == PreencherEsquerda(ExtrairDigitos(nfe.Emit.CNPJCPF), 14, u'0') &&
         chave.mid(20, 2) == InteiroComZeros(ide.modelo, 2) && chave.mid(22, 3) == InteiroComZeros(ide.serie, 3) &&
         chave.mid(25, 9) == InteiroComZeros(ide.nNF, 9) && chave.mid(34, 1) == TipoEmissaoToStr(ide.tpEmis) &&
         chave.mid(35, 8) == InteiroComZeros(ide.cNF, 8);
}

bool ValidarRegrasdeNegociosDocumentos(int quantidade, const std::function<bool(int indice, QString& erro)>& validar,
                                       QString& Erros) {
  Erros.clear();
  bool todos = true;
  for (int i = 0; i < quantidade; ++i) {
    QString erro;
    if (validar(i, erro)) continue;
    Erros += erro + QStringLiteral("\r\n");
    todos = false;
  }
  return todos;
}
