// The wizard's definitions file: one section per report, written key by
// key at once (TPerfil), read back into the wizard's lists.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>

#include "foundation/db/dataset.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/arel_condicoes.h"
#include "reports/engine/arel_form.h"

namespace {

const QString kCondicoes = QStringLiteral(".condicoes");
const QString kParametros = QStringLiteral(".parametros");

QString TextoSemPrefixo(const QString& texto, const QString& prefixo) {
  return texto.startsWith(prefixo) ? texto.mid(prefixo.size()) : texto;
}

// Index of the first entry whose text in capitals holds one of the keys,
// tried in turn; -1 when none.
int ProcurarEntrada(const QListWidget* lista, const QStringList& chaves) {
  for (const QString& chave : chaves) {
    if (chave.isEmpty()) continue;
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text().toUpper().contains(chave)) return i;
  }
  return -1;
}

// The condition field entry with its fifth part.
QString ComParametro(const QString& entrada, bool parametro) {
  return entrada.section(u'|', 0, 3) + (parametro ? QStringLiteral("|Parametro=1") : QStringLiteral("|Parametro=0"));
}

bool EhParametro(const QString& entrada) {
  return entrada.section(u'|', 4, 4).toUpper() == QLatin1String("PARAMETRO=1");
}

}  // namespace

QString TAssRel::Chave(const QString& nome) const { return nome + QLatin1Char('.') + Pg.gNomeComputador; }

void TAssRel::CarregarRelatorios() {
  lbRel->clear();
  for (const QString& secao : ini->ReadSections())
    if (!secao.contains(u'.')) lbRel->addItem(secao);
}

bool TAssRel::NovoRelatorio(const QString& nome) {
  if (nome.contains(u'.')) {
    ExibirMensagem(QStringLiteral("Não pode salvar"), QStringLiteral("Nome não pode conter \".\""), 1, 1);
    return false;
  }
  eNom->hide();
  if (nome.isEmpty()) return false;
  ini->WriteString(nome, QStringLiteral("Comentario"), QStringLiteral("Digite aqui a descrição"));
  lbRel->addItem(nome);
  lbRel->setCurrentRow(lbRel->count() - 1);
  Timer1Timer();
  return true;
}

void TAssRel::ExcluirRelatorio() {
  QListWidgetItem* item = lbRel->currentItem();
  if (!item) return;
  const QString nome = item->text();
  if (ExibirMensagem(QStringLiteral("Excluir..."), QStringLiteral("Confirma exclusão do relatório:||") + nome, 2, 2) != 1)
    return;
  delete lbRel->takeItem(lbRel->row(item));
  ini->EraseSection(nome);
}

void TAssRel::Salvar() {
  CriaOrdem();
  const QString s = vRelAtu;
  QString comentario;
  for (const QString& linha : mDes->toPlainText().split(u'\n')) comentario += linha + QLatin1Char(' ');
  ini->WriteString(s, QStringLiteral("Comentario"), comentario);
  QStringList ids;
  for (int i = 0; i < lbImpEsc->count(); ++i) {
    const QString id = ParteEntrada(lbImpEsc->item(i)->text(), 1);
    if (!ids.contains(id)) ids << id;
  }
  ini->WriteString(s, QStringLiteral("Select"), ids.join(QStringLiteral(", ")));
  ini->WriteString(s, QStringLiteral("Where"), TextoSemPrefixo(eCondicao->text(), QStringLiteral("Where ")).remove(u'\''));
  ini->WriteString(s, QStringLiteral("Order"), TextoSemPrefixo(eOrdem->text(), QStringLiteral("Order by ")));
  ini->WriteString(s, QStringLiteral("Size"), eTamanho->text());
  ini->WriteString(s, QStringLiteral("DisplayLabel"), eDescricao->text());
  ini->WriteString(s, QStringLiteral("DisplayFormat"), eFormato->text());
  ini->WriteInteger(s, QStringLiteral("SeparadorCadastro"), rgSepCad->ItemIndex());
  ini->WriteInteger(s, QStringLiteral("TipoRelatorio"), rgTipRel->ItemIndex());
  ini->WriteInteger(s, QStringLiteral("TipoCabecalhoFicha"), rgTipCab->ItemIndex());
  ini->WriteString(s, QStringLiteral("LinhasFicha"), eLinFic->text());
  ini->WriteString(s, QStringLiteral("EntreLinhasFicha"), eEntLin->text());
  ini->WriteString(s, QStringLiteral("ConfigCabecalhoFicha"), eConCab->text());
  ini->WriteString(s, QStringLiteral("CabecalhoFicha"), eCabFic->text());
  ini->WriteString(s, QStringLiteral("TiraConfigCabecalhoFicha"), eTirCon->text());
  const QStringList rodape = mRodFic->toPlainText().split(u'\n');
  for (int i = 0; i < 5; ++i) ini->WriteString(s, QStringLiteral("Obs%1").arg(i), i < rodape.size() ? rodape[i] : QString());
  SalvarOndeImprimir();
  SalvarParametrosGerais();
  LimparSecaoIni(s + kParametros, *ini);
  LimparSecaoIni(s + kCondicoes, *ini);
  for (int i = 0; i < lbCamCon->count() && i < lbCon->count(); ++i) {
    const QString entrada = lbCamCon->item(i)->text(), valor = lbCon->item(i)->text();
    const QString id = ParteEntrada(entrada, 1);
    if (EhParametro(entrada)) ini->WriteString(s + kParametros, id, valor);
    if (!valor.startsWith(u't') && !ParteEntrada(valor, 1).isEmpty()) ini->WriteString(s + kCondicoes, id, valor);
  }
  SalvarGrupos();
}

void TAssRel::SalvarOndeImprimir() {
  const QString s = vRelAtu;
  ini->WriteInteger(s, Chave(QStringLiteral("OndeImprimir")), rgSai->ItemIndex());
  ini->WriteString(s, Chave(QStringLiteral("NumColArq")), eNumColArq->text());
  ini->WriteString(s, Chave(QStringLiteral("NumLinArq")), eNumLinArq->text());
  ini->WriteString(s, Chave(QStringLiteral("eArq")), eArq->text());
  ini->WriteString(s, Chave(QStringLiteral("NumColMat")), eNumColMat->text());
  ini->WriteString(s, Chave(QStringLiteral("NumLinMat")), eNumLinMat->text());
  ini->WriteBool(s, Chave(QStringLiteral("Condencado")), cbCon->isChecked());
  ini->WriteString(s, Chave(QStringLiteral("CodigoAscii")), eCodAsc->text());
  ini->WriteInteger(s, Chave(QStringLiteral("ImpressoraMatricial")), eImpMat->currentIndex());
  ini->WriteString(s, Chave(QStringLiteral("NumColJat")), eNumColJat->text());
  ini->WriteString(s, Chave(QStringLiteral("NumLinJat")), eNumLinJat->text());
  ini->WriteInteger(s, Chave(QStringLiteral("ImpressoraJato")), eImpJat->currentIndex());
  ini->WriteInteger(s, Chave(QStringLiteral("TamanhoCaracter")), udTamCar->value());
  ini->WriteBool(s, Chave(QStringLiteral("Negrito")), cbNeg->isChecked());
  ini->WriteInteger(s, Chave(QStringLiteral("CorPadrao")), pCor->property("Cor").toInt());
  ini->WriteBool(s, Chave(QStringLiteral("EjectFinal")), cbEjeFin->isChecked());
}

void TAssRel::LerOndeImprimir() {
  const QString s = vRelAtu;
  auto ler = [&](const char* nome, const QString& padrao = {}) {
    return ini->ReadString(s, Chave(QString::fromLatin1(nome)), padrao);
  };
  rgSai->SetItemIndex(ini->ReadInteger(s, Chave(QStringLiteral("OndeImprimir")), -1));
  eNumColArq->setText(ler("NumColArq"));
  eNumLinArq->setText(ler("NumLinArq"));
  eArq->setText(ler("eArq"));
  eNumColMat->setText(ler("NumColMat"));
  eNumLinMat->setText(ler("NumLinMat"));
  cbCon->setChecked(ler("Condencado", QStringLiteral("1")) == QLatin1String("1"));
  eCodAsc->setText(ler("CodigoAscii"));
  eImpMat->setCurrentIndex(ini->ReadInteger(s, Chave(QStringLiteral("ImpressoraMatricial")), -1));
  eNumColJat->setText(ler("NumColJat"));
  eNumLinJat->setText(ler("NumLinJat"));
  eImpJat->setCurrentIndex(ini->ReadInteger(s, Chave(QStringLiteral("ImpressoraJato")), -1));
  udTamCar->setValue(ini->ReadInteger(s, Chave(QStringLiteral("TamanhoCaracter")), 12));
  cbNeg->setChecked(ler("Negrito", QStringLiteral("0")) == QLatin1String("1"));
  DefinirCor(ini->ReadInteger(s, Chave(QStringLiteral("CorPadrao")), 0));
  cbEjeFin->setChecked(ler("EjectFinal", QStringLiteral("1")) == QLatin1String("1"));
  rgSaiClick();
}

void TAssRel::CarregarRelatorio() {
  QListWidgetItem* item = lbRel->currentItem();
  if (!item) return;
  while (pcGru->count() > 0) ExcluirGrupo(0);
  lbImpEsc->clear();
  lbClaEsc->clear();
  vRelAtu = item->text();
  QString comentario = ini->ReadString(vRelAtu, QStringLiteral("Comentario"));
  if (comentario.endsWith(u' ')) comentario.chop(1);   // the blank Salvar adds after the line
  mDes->setPlainText(comentario);
  ListarCampos();
  CarregarCamposImpressos();
  CarregarOrdem();
  CarregarCondicoes();
  CarregarFicha();
  LerOndeImprimir();
  if (lbClaOri->count() > 0) lbClaOri->setCurrentRow(0);
  if (lbImpOri->count() > 0) lbImpOri->setCurrentRow(0);
  CarregaParametrosGerais(vRelAtu, *ini);
  CarregarParametrosCondicoes();
  CriarPaginasGrupo(ini->ReadInteger(vRelAtu + QStringLiteral(".Grupos"), QStringLiteral("NumeroGrupos"), 0));
  CarregarGrupo();
}

// A printed field is found by its whole id first, then (older files, whose
// table parts may differ) by its field name alone.
void TAssRel::CarregarCamposImpressos() {
  const QStringList select =
      ini->ReadString(vRelAtu, QStringLiteral("Select")).remove(u' ').toUpper().split(u',', Qt::SkipEmptyParts);
  const QStringList rotulos = ini->ReadString(vRelAtu, QStringLiteral("DisplayLabel")).split(u',');
  const QStringList tamanhos = ini->ReadString(vRelAtu, QStringLiteral("Size")).split(u',');
  const QStringList formatos = ini->ReadString(vRelAtu, QStringLiteral("DisplayFormat")).split(u',');
  for (int k = 0; k < select.size(); ++k) {
    const QString& id = select[k];
    const int i = ProcurarEntrada(lbImpOri, {QLatin1Char('|') + id + QLatin1Char('|'),
                                              QLatin1Char('.') + id.section(u'.', 1) + QLatin1Char('|')});
    if (i < 0) continue;
    const QString entrada = lbImpOri->item(i)->text();
    delete lbImpOri->takeItem(i);
    lbImpEsc->addItem(entrada + tamanhos.value(k) + QLatin1Char('|') + rotulos.value(k) + QLatin1Char('|') +
                      formatos.value(k) + QLatin1Char('|'));
  }
}

void TAssRel::CarregarOrdem() {
  const QStringList ordem =
      ini->ReadString(vRelAtu, QStringLiteral("order")).toUpper().remove(u' ').split(u',', Qt::SkipEmptyParts);
  for (QString id : ordem) {
    id.remove(u'"');
    if (id.isEmpty()) break;
    const int i = ProcurarEntrada(lbClaOri, {QLatin1Char('|') + id + QLatin1Char('|')});
    if (i >= 0) lbClaEsc->addItem(lbClaOri->takeItem(i));
  }
}

// The where text decides which conditions a report has; their values come
// whole from ".condicoes" when it holds them (the where text has lost its
// quotes and splits values at blanks).
void TAssRel::CarregarCondicoes() {
  const QString secao = vRelAtu + kCondicoes;
  for (const CondicaoLida& c : LerCondicoesWhere(ini->ReadString(vRelAtu, QStringLiteral("Where")))) {
    const int i = ProcurarEntrada(lbCamCon, {c.campo});
    if (i < 0 || i >= lbCon->count()) continue;
    const QString id = ParteEntrada(lbCamCon->item(i)->text(), 1);
    const QString guardado = ini->ReadString(secao, id);
    lbCon->item(i)->setText(!guardado.isEmpty() ? guardado
                                                : QString(c.operador) + QLatin1Char('|') + c.valor1 +
                                                      QLatin1Char('|') + c.valor2);
  }
}

void TAssRel::CarregarParametrosCondicoes() {
  const QString secao = vRelAtu + kParametros;
  for (int i = 0; i < lbCamCon->count(); ++i) {
    const QString entrada = lbCamCon->item(i)->text();
    const QString valor = ini->ReadString(secao, ParteEntrada(entrada, 1));
    lbCamCon->item(i)->setText(ComParametro(entrada, !valor.isEmpty()));
    if (!valor.isEmpty() && i < lbCon->count()) lbCon->item(i)->setText(valor);
  }
}

void TAssRel::CarregarFicha() {
  const QString s = vRelAtu;
  rgSepCad->SetItemIndex(ini->ReadInteger(s, QStringLiteral("SeparadorCadastro"), 0));
  rgTipRel->SetItemIndex(ini->ReadInteger(s, QStringLiteral("TipoRelatorio"), 0));
  rgTipCab->SetItemIndex(ini->ReadInteger(s, QStringLiteral("TipoCabecalhoFicha"), 0));
  eLinFic->setText(ini->ReadString(s, QStringLiteral("LinhasFicha"), QStringLiteral("0")));
  eEntLin->setText(ini->ReadString(s, QStringLiteral("EntreLinhasFicha"), QStringLiteral("0")));
  eConCab->setText(ini->ReadString(s, QStringLiteral("ConfigCabecalhoFicha")));
  eCabFic->setText(ini->ReadString(s, QStringLiteral("CabecalhoFicha")));
  eTirCon->setText(ini->ReadString(s, QStringLiteral("TiraConfigCabecalhoFicha")));
  QStringList rodape;
  for (int i = 0; i < 5; ++i) rodape << ini->ReadString(s, QStringLiteral("Obs%1").arg(i));
  while (!rodape.isEmpty() && rodape.last().isEmpty()) rodape.removeLast();
  mRodFic->setPlainText(rodape.join(u'\n'));
}
