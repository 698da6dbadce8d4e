object Q27_01: TQ27_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D10 - Deductions - Australian Film Industry Incentives'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 264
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
      '<T1>Are you entitled to a deduction for investing in the Australian film<.>'
      '<T1>industry?<.>'
      ''
      'The deduction is for capital you invested in an approved film, shown'
      'on the certificate or statement of the film''s production company.')
  end
end
