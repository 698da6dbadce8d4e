object QPSI_06: TQPSI_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 510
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
      '<T1>Did you satisfy the unrelated clients test?<.>'
      ''
      'You satisfy it when you produced your income from services to two or more'
      'clients who are not associated with each other or with you, as a result of'
      'offering your services to the public.')
  end
end
