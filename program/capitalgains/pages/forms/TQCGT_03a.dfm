object QCGT_03a: TQCGT_03a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Trust information'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4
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
      '<T1>Did you have an interest in a trust during the income year?<.>'
      ''
      'An interest in a trust may be units in a unit trust, or an interest'
      'in another trust such as a family or discretionary trust.')
  end
end
