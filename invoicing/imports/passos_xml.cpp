#include "invoicing/imports/passos_xml.h"

#include <QRegularExpression>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formatar.h"
#include "invoicing/imports/larguras_tabela.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/nfe_documento.h"

namespace {
QVariant CodigoOuNuloPassosXml(int cod) { return cod ? QVariant(cod) : QVariant(); }

// The CEP as its 8 digits, leading zeros kept ("01310100"); empty when the
// document has none.
QString CepPassosXml(int cep) { return cep > 0 ? QStringLiteral("%1").arg(cep, 8, 10, QLatin1Char('0')) : QString(); }

QString TextoProdutoPassosXml(const ResultadoPg& r, int coluna) {
  return r.Nulo(0, coluna) ? QString() : TextoEm(r, 0, coluna).trimmed();
}

QVariant CstPassosXml(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? QVariant(v) : QVariant();
}

const Decimal kCemPassosXml(100);

QString FaltaImpostoXml(const char* nome, bool pois) {
  return QStringLiteral("O imposto ") + QString::fromUtf8(nome) +
         QStringLiteral(" não está cadastrado no sistema. Favor cadastrá-lo e importar novamente o xml") +
         (pois ? QStringLiteral(", pois o imposto não foi importado.") : QStringLiteral("."));
}
}  // namespace

QString TextoDoErroXml() {
  try {
    throw;
  } catch (const std::exception& e) {
    return TextoDaFalha(e);
  } catch (...) {
    return TraduzirErro(std::current_exception()).mensagem;
  }
}

QString EmitenteNFeXml(const char* chave, const char* padrao) {
  return LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("Emitente"), QLatin1String(chave),
                     QLatin1String(padrao))
      .trimmed();
}

QString CnpjEmitenteNFeXml() {
  QString cnpj = EmitenteNFeXml("Cnpj", "");
  return cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
}

QString ChaveAcessoXml(const TNFe& nfe) {
  QString chave = nfe.infNFe.ID;
  chave.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  if (chave.size() != 44) chave = nfe.procNFe.chNFe.trimmed();
  return chave.size() == 44 ? chave : QString();
}

int FornecedorRegistradoXml(const TNFe& nfe) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from forneced where cgc = $1 order by cod limit 1"),
                                    {FormatarCpfCnpj(nfe.Emit.CNPJCPF)});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

FornecedorXml GravarFornecedorXml(const TNFe& nfe) {
  const TEmit& emitente = nfe.Emit;
  const TenderEmit& end = emitente.EnderEmit;
  FornecedorXml f;
  f.cgc = FormatarCpfCnpj(emitente.CNPJCPF);
  // Two workstations entering documents of a supplier not yet registered
  // would each register it and each find no earlier document under its own
  // code: the CNPJ is held until the import's transaction ends, so the
  // second waits, then finds the first's supplier and document.
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock(hashtext('forneced.cgc.' || $1))"), {f.cgc});
  const ResultadoPg achado = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codcid, 0) from forneced where cgc = $1 order by cod limit 1 for update"),
      {f.cgc});
  f.cod = achado.Linhas() > 0 ? InteiroEm(achado, 0, 0) : 0;
  f.codCid = achado.Linhas() > 0 ? InteiroEm(achado, 0, 1) : 0;
  const ResultadoPg cidade =
      ExecutarMeu(QStringLiteral("select cod from cidade where codibg = $1 order by cod limit 1"), {end.cMun});
  if (cidade.Linhas() > 0) f.codCid = InteiroEm(cidade, 0, 0);
  // Every text cut to the supplier's columns: a long street or district
  // in someone else's file must not fail the whole file.
  const LargurasTabela largura(QStringLiteral("forneced"));
  f.raz = largura.Cortar(QStringLiteral("raz"), emitente.xNome);
  f.ins = largura.Cortar(QStringLiteral("ins"), emitente.IE);
  f.rua = largura.Cortar(QStringLiteral("rua"),
                         end.xLgr + QStringLiteral(", ") + end.nro + QStringLiteral(" - ") + end.xCpl);
  f.bai = largura.Cortar(QStringLiteral("bai"), end.xBairro);
  f.cep = CepPassosXml(end.CEP);
  f.fon = largura.Cortar(QStringLiteral("fon"), end.fone);
  const QVariantList valores{f.cod, f.cgc, f.ins, f.raz, CodigoOuNuloPassosXml(f.codCid), f.rua, f.bai,
                             f.cep.isEmpty() ? QVariant() : QVariant(f.cep), f.fon};
  if (f.cod) {
    // A document without CEP keeps the one the supplier has.
    ExecutarMeu(QStringLiteral("update forneced set cgc = $2, ins = $3, raz = $4, fan = $4, codcid = $5, rua = $6, "
                               "bai = $7, cep = coalesce($8, cep), fon = $9 where cod = $1"),
                valores);
    return f;
  }
  const ResultadoPg novo =
      ExecutarMeu(QStringLiteral("insert into forneced (cgc, ins, raz, fan, codcid, rua, bai, cep, fon) "
                                 "values ($1, $2, $3, $3, $4, $5, $6, $7, $8) returning cod"),
                  valores.mid(1));
  f.cod = InteiroEm(novo, 0, 0);
  return f;
}

bool LerProdutoXml(int cod, ProdutoXml& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codbar, mer, uni, unicom, ncm, codorimer::text, codclafis, coalesce(fatconuni, 0) "
                     "from mercador where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  p.cod = InteiroEm(r, 0, 0);
  p.codBar = TextoProdutoPassosXml(r, 1);
  p.mer = TextoProdutoPassosXml(r, 2);
  p.uni = TextoProdutoPassosXml(r, 3);
  p.uniCom = TextoProdutoPassosXml(r, 4);
  p.ncm = TextoProdutoPassosXml(r, 5);
  p.codOriMer = TextoProdutoPassosXml(r, 6);
  p.codClaFis = TextoProdutoPassosXml(r, 7);
  p.fatConUni = DecimalEm(r, 0, 8);
  return true;
}

QString NcmComPontosXml(const QString& ncm) { return ncm.mid(0, 4) + u'.' + ncm.mid(4, 2) + u'.' + ncm.mid(6, 2); }

// A document without NCM leaves the product as it is.
void CompletarNcmXml(const TProd& prod, ProdutoXml& produto) {
  const QString ncm = prod.NCM.trimmed();
  if (!produto.ncm.isEmpty() || ncm.isEmpty()) return;
  produto.ncm = NcmComPontosXml(ncm);
  ExecutarMeu(QStringLiteral("update mercador set ncm = $2 where cod = $1"), {produto.cod, produto.ncm});
}

UnidadeXml ConverterUnidadeXml(const QString& uCom, const Decimal& qCom, const ProdutoXml& produto) {
  const auto mesma = [&uCom](const QString& nossa) {
    return uCom.trimmed().compare(nossa.trimmed(), Qt::CaseInsensitive) == 0;
  };
  const QString cadastro = QStringLiteral("Verificar o cadastro do produto ") + produto.codBar + QStringLiteral(" - ") +
                           produto.mer + QStringLiteral(".");
  UnidadeXml u;
  if (mesma(produto.uniCom)) {
    if (produto.fatConUni <= Decimal()) {
      u.recusa = {QStringLiteral("Erro ao importar xml"),
                  QStringLiteral("A unidade comercial do produto no xml (") + uCom + QStringLiteral(") é igual ") +
                      QStringLiteral("a unidade de conversão no sistema (") + produto.uniCom +
                      QStringLiteral("). Porém, a quantidade para ") + QStringLiteral("conversão não foi informada. ") +
                      cadastro,
                  4};
      return u;
    }
    u.qua = produto.fatConUni * qCom;
    u.fator = produto.fatConUni;
  } else if (mesma(produto.uni)) {
    u.qua = qCom;
  } else {
    u.recusa = {QStringLiteral("Erro ao importar item!"),
                QStringLiteral("A unidade comercial do produto no xml (") + uCom + QStringLiteral(") difere da ") +
                    QStringLiteral("unidade de conversão (") + produto.uniCom + QStringLiteral(") e da unidade ") +
                    QStringLiteral("comercial no sistema (") + produto.uni + QStringLiteral("). ") + cadastro,
                4};
    return u;
  }
  u.ok = true;
  return u;
}

AvisoXml AvisoSemCstXml(const QString& xProd, bool abrirVinculo) {
  QString texto = QStringLiteral("O produto ") + xProd + QStringLiteral(" não contém CST vinculado. ");
  if (abrirVinculo)
    texto += QStringLiteral("A tela de vinculação do produto será aberta para que você possa corrigir ") +
             QStringLiteral("e para que o sistema gere o imposto corretamente.");
  return {QStringLiteral("Atenção!"), texto, 4};
}

// With a reduced base the ICMS row keeps the item's whole value as its base
// and the share taken as PorBasCal.
QList<LinhaImpostoXml> LinhasImpostoXml(const TDetCollectionItem& det, const VinculoProdutoXml& vinculo, bool icms,
                                        const Decimal& totalItem, bool textoLongo) {
  const TImposto& imp = det.Imposto;
  const TICMS& i = imp.ICMS;
  const QString naoImportado = QStringLiteral("Imposto não importado.");
  QList<LinhaImpostoXml> linhas;
  if (icms) {
    LinhaImpostoXml l{"ICMS", CstPassosXml(vinculo.cstIcm), Decimal(), Decimal(), kCemPassosXml, Decimal(),
                      {QStringLiteral("Imposto não será importado."), FaltaImpostoXml("ICMS", true), 4}};
    if (i.vBC > Decimal()) {
      l.basCal = i.pRedBC > Decimal() ? totalItem : i.vBC;
      l.valImp = i.vICMS;
      l.porBasCal = kCemPassosXml - i.pRedBC;
      l.ali = i.pICMS;
    }
    linhas.append(l);
  }
  if (i.vBCST > Decimal())
    linhas.append({"ICMSSUB", CstPassosXml(CSTIcmsToStr(i.CST)), i.vBCST, i.vICMSST, kCemPassosXml - i.pRedBCST,
                   i.pICMSST, {naoImportado, FaltaImpostoXml("ICMS Substituição tributária", false), 4}});
  if (imp.IPI.vBC > Decimal())
    linhas.append({"IPI", CstPassosXml(vinculo.cstIpi), imp.IPI.vBC, imp.IPI.vIPI, kCemPassosXml, imp.IPI.pIPI,
                   {naoImportado, FaltaImpostoXml("IPI", textoLongo), 4}});
  if (imp.PIS.vBC > Decimal())
    linhas.append({"PIS", CstPassosXml(vinculo.cstPisCof), imp.PIS.vBC, imp.PIS.vPIS, kCemPassosXml, imp.PIS.pPIS,
                   {naoImportado, FaltaImpostoXml("PIS", textoLongo), 4}});
  if (imp.COFINS.vBC > Decimal())
    linhas.append({"COFINS", CstPassosXml(vinculo.cstPisCof), imp.COFINS.vBC, imp.COFINS.vCOFINS, kCemPassosXml,
                   imp.COFINS.pCOFINS, {naoImportado, FaltaImpostoXml("COFINS", textoLongo), 4}});
  return linhas;
}

std::optional<ImpostoXml> ImpostoRegistradoXml(const char* nome) {
  const ResultadoPg imposto = ExecutarMeu(
      QStringLiteral("select cod, coalesce(ope, '') from imposto where upper(trim(imp)) = $1 order by cod limit 1"),
      {QString::fromLatin1(nome)});
  if (imposto.Linhas() == 0) return std::nullopt;
  return ImpostoXml{InteiroEm(imposto, 0, 0), TextoEm(imposto, 0, 1).trimmed()};
}
