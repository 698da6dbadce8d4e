object Q25_01: TQ25_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D5 - Deductions - Other Work Related Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 55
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
      '<T1>Did you have:<.>'
      ''
      'Financial Institutions Duty (FID) charged on salary, wage, pension,'
      'allowance or payment income deposited into an account, or'
      ''
      'debits tax on outgoings that are allowable work related deductions?')
  end
  object Image1: TImage
    Tag = 938
    Left = 8
    Top = 140
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 53
    Top = 150
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
