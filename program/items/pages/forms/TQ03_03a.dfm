object Q03_03a: TQ03_03a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Salary and Wages'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 76
    Text.Strings = (
      '<S12;T1>Main salary or wage occupation<.>'
      ''
      'Choose from the list the occupation of the job that paid you most of'
      'your salary or wages. Type the first letters of the occupation to find it.')
  end
  object ComboBox2: TComboBox
    Tag = 39
    Left = 8
    Top = 96
    Width = 300
    Height = 21
    Style = csDropDownList
    DropDownCount = 12
    TabOrder = 0
    OnChange = ComboBox2Change
    OnEnter = ComboBox2Enter
    OnExit = ComboBox2Exit
    OnKeyPress = ComboBox2KeyPress
  end
  object ListBox1: TListBox
    Left = 320
    Top = 96
    Width = 60
    Height = 21
    TabStop = False
    Visible = False
  end
  object OccupationLbl: TTextLbl
    Left = 8
    Top = 140
    Width = 450
    Height = 60
    Cursor = crHandPoint
    Visible = False
    Text.Strings = (
      '<s1><T1>Special tax information for airline employees<.>'
      'Click <J9501;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s2><T1>Special tax information for Australian defence force members<.>'
      'Click <J9502;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s3><T1>Special tax information for building workers<.>'
      'Click <J9503;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s4><T1>Special tax information for cleaners<.>'
      'Click <J9504;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s5><T1>Special tax information for lawyers<.>'
      'Click <J9505;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s6><T1>Special tax information for factory workers<.>'
      'Click <J9506;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s7><T1>Special tax information for hairdressers<.>'
      'Click <J9507;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s8><T1>Special tax information for hospitality industry employees<.>'
      'Click <J9508;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s9><T1>Special tax information for journalists<.>'
      'Click <J9509;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s10><T1>Special tax information for nurses<.>'
      'Click <J9510;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s11><T1>Special tax information for performing artists<.>'
      'Click <J9511;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s12><T1>Special tax information for police officers<.>'
      'Click <J9512;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s13><T1>Special tax information for real estate employees<.>'
      'Click <J9513;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s14><T1>Special tax information for shop assistants<.>'
      'Click <J9514;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s15><T1>Special tax information for teachers<.>'
      'Click <J9515;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.'
      '<s16><T1>Special tax information for truck drivers<.>'
      'Click <J9516;T5>here<.> to read about the allowances and deductions that'
      'apply to your occupation.')
  end
end
