object QCGT_47a: TQCGT_47a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Intellectual & intangible rights'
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
      '<T1>Did you own or have an interest in intellectual rights or other'
      'intangible property (other than contractual and other rights and'
      'leases) during the income year?<.>'
      ''
      'Intellectual rights are such things as patents, copyrights, designs and'
      'trade marks.')
  end
end
