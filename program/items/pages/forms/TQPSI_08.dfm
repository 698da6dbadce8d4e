object QPSI_08: TQPSI_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 513
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<T1>Did you satisfy the business premises test?<.>'
      ''
      'You satisfy it when, at all times during the income year, you had exclusive'
      'use of business premises that are physically separate from your home and'
      'from your clients'' premises.')
  end
end
