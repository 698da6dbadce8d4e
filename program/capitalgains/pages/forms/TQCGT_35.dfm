object QCGT_35: TQCGT_35
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Other receipts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Did CGT event H2 happen in relation to a CGT asset that you owned or'
      'had an interest in during the income year?<.>'
      ''
      'CGT event H2 happens when an act, transaction or event occurs in relation'
      'to a CGT asset you own and the act, transaction or event does not result'
      'in an adjustment being made to the asset''s cost base or reduced cost base.')
  end
end
