object Q33_01: TQ33_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D13 - Deductions - Other Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 66
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>Did you have any other expenses that you have not been able to claim<.>'
      '<T1>at Deductions - Items D1 to D12 (excluding Losses - Item L1) or<.>'
      '<T1>elsewhere on your tax return?<.>'
      ''
      'Click the stop sign for important information.')
  end
  object Image1: TImage
    Tag = 940
    Left = 8
    Top = 120
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
end
