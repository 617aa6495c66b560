#include "invoicing/nfe/verificar_dados_envio.h"

#include "foundation/datas/datas.h"
#include "foundation/documentos/cpfcnpj.h"

namespace {

const QString CgcZerado = QStringLiteral("00.000.000/0000-00");

QString LetrasDigitosEnvio(const QString& texto) {
  QString s;
  for (const QChar ch : texto)
    if (ch.isLetterOrNumber()) s += ch;
  return s.trimmed();
}

bool CgcRecusado(const DadosEnvioNota& n, const QString& modelo, bool cgcTodosModelos) {
  const bool invalido = !ValidarCpfCnpj(n.cgc) || n.cgc == CgcZerado;
  if (modelo == QLatin1String("65")) return !n.cgc.isEmpty() && invalido;
  if (!cgcTodosModelos) return false;
  return (invalido || n.cgc.isEmpty()) && !n.cfop.startsWith(u'3');
}

QString MensagemCidadeEnvio(const DadosEnvioNota& n, const CidadeEnvio& c) {
  if (!c.existe) return QStringLiteral("Cidade ") + n.cid + QStringLiteral(" inexistente.");
  if (c.codIbg.isEmpty() || c.codIbg.size() != 7) return QStringLiteral("Código do ibge da cidade é inválido.");
  if (c.codPai.isEmpty()) return QStringLiteral("Cidade está sem país.");
  if (c.uf.size() != 2) return QStringLiteral("UF da cidade não foi informada ou é inválida");
  return {};
}

}  // namespace

QString InscricaoEnvio(const QString& insEst, const QString& cgc, bool isentoCpf) {
  const QString isento = QStringLiteral("ISENTO");
  if (insEst != isento && (insEst.isEmpty() || !insEst.at(0).isDigit())) return isento;
  if (isentoCpf && LetrasDigitosEnvio(cgc).size() == 11) return isento;
  return insEst;
}

QString MensagemCabecalhoEnvio(const DadosEnvioNota& n, const CidadeEnvio& cidade, const QString& modelo,
                               bool cgcTodosModelos) {
  const bool nfce = modelo == QLatin1String("65");
  QString msg;
  if (CgcRecusado(n, modelo, cgcTodosModelos)) msg = QStringLiteral("CPF/CNPJ ") + n.cgc + QStringLiteral(" inválido.");
  if (n.insEst.size() > 15)
    msg = QStringLiteral("Inscrição Estadual ") + n.insEst +
          QStringLiteral(" inválida. A inscrição estadual deve ser composta por no máximo 15 dígitos.");
  if (!nfce) {
    if (n.bai.isEmpty() || n.bai.size() > 60) msg = QStringLiteral("Bairro ") + n.bai + QStringLiteral(" inválido.");
    const QString cep = LetrasDigitosEnvio(n.cep);
    if (cep.size() != 8)
      msg = QStringLiteral("CEP inválido. O CEP ") + cep + QStringLiteral(" deve ser composto por 8 dígitos.");
    if (n.fon.size() > 20)
      msg = QStringLiteral("Telefone inválido. O telefone ") + n.fon +
            QStringLiteral(" deve ser composto por no máximo 20 dígitos");
    if (n.razSoc.isEmpty() || n.razSoc.size() > 150)
      msg = QStringLiteral("Razão Social inválida. O campo razão social deve possuir no mínimo 1 caracter e no "
                           "máximo 150.");
    if (n.rua.size() < 2 || n.rua.size() > 125) msg = QStringLiteral("Endereço ") + n.rua + QStringLiteral(" inválido.");
  }
  if (!ValidarData(n.datEmi)) msg = QStringLiteral("Data de emissão inválida.");
  if (!nfce) {
    const QString c = MensagemCidadeEnvio(n, cidade);
    if (!c.isEmpty()) msg = c;
  }
  return msg;
}

QString RelatorioItensEnvio(const std::vector<ItemEnvio>& itens, const QString& rotulo) {
  QString relatorio;
  for (const ItemEnvio& i : itens) {
    const QString inicio = i.codBar.trimmed() + u' ' + i.mer.trimmed();
    auto linha = [&](const QString& sufixo) { relatorio += inicio + sufixo + QChar(13); };
    if (i.codOriMer.isEmpty()) linha(QStringLiteral(" sem Origem da Mercadoria"));
    if (i.ncm.isEmpty()) linha(QStringLiteral(" sem N.C.M."));
    if (i.ncm.left(4) == QLatin1String("0000") || i.ncm.left(4) == QLatin1String("9999"))
      linha(QStringLiteral(" N.C.M. inválido"));
    if (!i.codTriIcm.isEmpty()) continue;
    if (i.sitTri.empty()) linha(QStringLiteral(" sem ") + rotulo);
    for (const QString& s : i.sitTri)
      if (s.isEmpty()) linha(QStringLiteral(" sem ") + rotulo);
  }
  return relatorio;
}
